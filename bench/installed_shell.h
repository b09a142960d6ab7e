#pragma once
// A shell on an installation of its own in a fresh temporary folder, in the desktop
// mode, removed again at the end; and host reads and writes as plain as they come, the
// floors of the file work.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "companions/companions.h"
#include "core/shell.h"
#include "install/install.h"
#include "platform/machine.h"
#include "settings/login_exchange.h"
#include "shell/startup.h"

namespace verox::bench {

inline std::filesystem::path FreshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "verox-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

inline std::filesystem::path InstalledRoot() {
  const std::filesystem::path root = FreshFolder();
  InstallImage(root);
  return root;
}

struct InstalledShell {
  InstalledShell() : root(InstalledRoot()), machine(root, Clock::Virtual()), shell(machine) {
    machine.video().SetMode(VideoMode::Vesa640x480x256);
    shell.state.userFolder = "c:\\verox\\daten\\user\\u0\\";
  }
  ~InstalledShell() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  // A host path below drive C.
  std::filesystem::path C(std::string_view relative) const { return root / "C" / relative; }

  std::filesystem::path root;
  Machine machine;
  Shell shell;
};

// The guest logged in on a fresh installation through the whole start-up (a login program
// that answers at once), up to the first cycle of the main loop.
struct LoggedInShell {
  LoggedInShell() : root(InstalledRoot()), machine(root, Clock::Virtual()), shell(machine) {
    machine.comspec().Register(kLoginProgram, [](Machine& m, const std::vector<std::string>&) {
      m.fs().WriteAll(kLoginResultFile, " 1 \r\n");
      return 0;
    });
    StartShell(shell);
  }
  ~LoggedInShell() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  std::filesystem::path root;
  Machine machine;
  Shell shell;
};

// The whole file into `into` (which must be large enough); the bytes read.
inline std::size_t HostRead(const std::filesystem::path& path, void* into, std::size_t size) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) std::abort();
  std::size_t total = 0;
  for (ssize_t n; (n = ::read(fd, static_cast<char*>(into) + total, size - total)) > 0;) {
    total += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return total;
}

// The file rewritten in place: written from its start, then cut to length.
inline void HostRewrite(const std::filesystem::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
      ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
    std::abort();
  }
  ::close(fd);
}

}  // namespace verox::bench
