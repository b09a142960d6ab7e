/*
 * Makes the temporary root folder and the shell that harnesses run against, and ends the process
 * when a check fails. A FuzzRoot has to exist before its FuzzShell and outlive it, since the
 * shell's machine works on that folder, which the destructor deletes. Between inputs, Write
 * replaces single files below the root.
 */
#include "fuzz_root.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "install/install.h"
#include "screen/palette.h"
#include "shell/fill_window_kinds.h"

namespace verox::fuzz {

namespace {

// A folder in memory where the host has one (tmpfs): the drives' writes and syncs then
// cost no disk, and a harness makes many more runs.
std::filesystem::path ScratchFolder() {
  std::error_code ec;
  const std::filesystem::path memory = "/dev/shm";
  if (std::filesystem::is_directory(memory, ec) && ::access(memory.c_str(), W_OK) == 0) {
    return memory;
  }
  return std::filesystem::temp_directory_path();
}

}  // namespace

FuzzRoot::FuzzRoot(Installation installation) {
  std::string pattern = (ScratchFolder() / "verox-fuzz-XXXXXX").string();
  // mkdtemp puts the real name over the X's in place, so path_ can be taken from pattern only
  // afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) Fail("cannot make a temporary folder");
  path_ = pattern;
  std::filesystem::create_directories(path_ / "C");
  if (installation == Installation::Fresh) InstallImage(path_);
}

FuzzRoot::~FuzzRoot() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void FuzzRoot::Write(const std::filesystem::path& relative, std::string_view bytes) const {
  const std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  // The unnamed stream closes at the end of this statement, so the bytes are out before the code
  // under test opens the file.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

FuzzShell::FuzzShell(const FuzzRoot& root)
    : machine(root.path(), Clock::Virtual()), shell(machine) {
  FillWindowKinds(shell);
  RecreateUserTables(shell.state, 0);
  shell.state.userFolder = "C:\\VEROX\\DATEN\\USER\\U1\\";
  shell.state.fontFile = "C:\\VEROX\\DATEN\\SYSTEM\\SCHRIFT.ISF";
  shell.state.sys(sysPlexColour) = 1;
  StartDisplay(shell);
}

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  // abort runs no destructors, so the scratch folder of a failed run stays behind.
  std::abort();
}

}  // namespace verox::fuzz
