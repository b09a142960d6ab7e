// The files of the accounts, which only the login and the account operations may open: the
// account files user1.us ... user10.us and their keys KEYS.SYS in C:\VEROX\DATEN\SYSTEM, and
// the login switch user.sys, which they may only read. Their names and passwords are only
// scrambled, so whoever reads them can log in as anyone; a changed switch would start the
// next shell without a login. Whatever path leads there (any letter case, another drive
// mapped onto the folder, a link) is refused with 70.

#include <sys/stat.h>

#include "base/runtime_error.h"
#include "platform/dos_fs.h"
#include "platform/dos_fs_internal.h"
#include "platform/dos_names.h"

namespace verox {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kAccountFolder = "C:\\VEROX\\DATEN\\SYSTEM";

struct GuardedFile {
  std::string_view pattern;  // a DOS pattern of upper-case names
  DosFs::Guarded guard;
};

// Matched in any letter case, as the drives match names.
constexpr GuardedFile kGuardedFiles[] = {
    {"USER?.US", DosFs::Guarded::Hidden},
    {"USER10.US", DosFs::Guarded::Hidden},
    {"KEYS.SYS", DosFs::Guarded::Hidden},
    {"USER.SYS", DosFs::Guarded::ReadOnly},
};

bool SameFolder(const fs::path& a, const fs::path& b) {
  struct stat sa {
  }, sb{};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

}  // namespace

DosFs::Guarded DosFs::GuardOf(const fs::path& hostName) {
  const std::string& name = hostName.native();
  // "USER.SYS" to "USER10.US", and "KEYS.SYS": most names are passed over at once.
  if (name.size() < 8 || name.size() > 9) return Guarded::Open;
  if (const char c = name[0]; c != 'u' && c != 'U' && c != 'k' && c != 'K') return Guarded::Open;
  for (const GuardedFile& file : kGuardedFiles) {
    if (MatchesPattern(file.pattern, name)) return file.guard;
  }
  return Guarded::Open;
}

fs::path DosFs::AccountFolder() const {
  try {
    const dos_fs::Resolved folder = Resolve(dos_fs::Parse(kAccountFolder));
    std::error_code ec;
    return fs::is_directory(folder.host, ec) ? folder.host : fs::path();
  } catch (const RuntimeError&) {
    return {};  // no drive C:, no accounts
  }
}

void DosFs::Guard(const dos_fs::Resolved& resolved, FileUse use, FileAccess access) const {
  if (access == FileAccess::Accounts) return;
  fs::path target;
  if (!resolved.type) {  // a link: what it leads to counts
    std::error_code ec;
    target = fs::canonical(resolved.host, ec);
    if (ec) return;
  }
  const fs::path& file = resolved.type ? resolved.host : target;
  const Guarded guard = GuardOf(file.filename());
  if (guard == Guarded::Open || (guard == Guarded::ReadOnly && use == FileUse::Read)) return;
  // Only the names in the account folder are guarded; a file of that name elsewhere is not.
  const fs::path folder = AccountFolder();
  if (!folder.empty() && SameFolder(file.parent_path(), folder)) {
    throw RuntimeError(kErrPermissionDenied, file.filename().string() + " belongs to the accounts");
  }
}

}  // namespace verox
