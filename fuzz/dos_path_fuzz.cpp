// DOS paths: whatever a path says, the host path it names lies inside its drive, with the
// links on the way resolved; a path that would leave it is refused (64). The drives here
// hold case twins, long names, a link inside the drive, one leading out of it and one to
// nowhere; drive D: is a mapped host folder.

#include <unistd.h>

#include "base/runtime_error.h"
#include "fuzz_root.h"
#include "platform/dos_fs.h"

using namespace verox;
namespace fs = std::filesystem;

namespace {

struct Drives {
  fuzz::FuzzRoot root{fuzz::Installation::None};
  DosFs dos{root.path()};
  fs::path c, d;

  Drives() {
    for (const char* file :
         {"C/VEROX/DATEN/config.gcf", "C/VEROX/Case.Txt", "C/VEROX/case.txt", "C/My Documents.txt",
          "C/\xC3\x84pfel/ok.txt", "outside/secret.txt", "mapped/notes.txt"}) {
      root.Write(file, "x");
    }
    ::symlink("VEROX", (root.path() / "C" / "inside").c_str());
    ::symlink("../outside", (root.path() / "C" / "escape").c_str());
    ::symlink("/etc", (root.path() / "C" / "VEROX" / "etc").c_str());
    ::symlink("missing", (root.path() / "C" / "nowhere").c_str());
    dos.MapDrive('D', root.path() / "mapped");
    c = fs::canonical(root.path() / "C");
    d = fs::canonical(root.path() / "mapped");
  }
};

bool Inside(const fs::path& path, const fs::path& folder) {
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Drives drives;
  const std::string path(fuzz::Bytes(data, size));
  try {
    const fs::path host = drives.dos.HostPath(path);
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(host, ec);
    if (ec) return 0;
    if (!Inside(resolved, drives.c) && !Inside(resolved, drives.d) && resolved != drives.c &&
        resolved != drives.d) {
      fuzz::Fail("a DOS path resolves outside its drive");
    }
    drives.dos.ShortPath(path);
    if (drives.dos.IsFolder(path)) {
      drives.dos.List(path);
    } else if (drives.dos.Exists(path)) {
      drives.dos.ReadAll(path);
    }
  } catch (const RuntimeError& e) {
    if (e.number() != kErrBadFileName && e.number() != kErrFileNotFound) {
      fuzz::Fail("a path raised another error than 53 or 64");
    }
  }
  return 0;
}
