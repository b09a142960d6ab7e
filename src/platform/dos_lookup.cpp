// Host names as DOS sees them: the host entry behind a DOS name, the 8.3 form of a path
// and the entries of a folder.

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <ctime>

#include "base/runtime_error.h"
#include "base/text_case.h"
#include "platform/cp437.h"
#include "platform/dos_fs.h"
#include "platform/dos_fs_internal.h"
#include "platform/dos_names.h"

namespace verox {
namespace fs = std::filesystem;

namespace {

uint16_t PackedTime(const std::tm& t) {
  return static_cast<uint16_t>((t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2));
}

uint16_t PackedDate(const std::tm& t) {
  return static_cast<uint16_t>((std::max(0, t.tm_year - 80) << 9) | ((t.tm_mon + 1) << 5) |
                               t.tm_mday);
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The status std::filesystem gives for a look that does not follow links.
fs::file_status StatusOf(const struct stat& st) {
  const mode_t type = st.st_mode & S_IFMT;
  const fs::file_type kind = type == S_IFREG    ? fs::file_type::regular
                             : type == S_IFDIR  ? fs::file_type::directory
                             : type == S_IFLNK  ? fs::file_type::symlink
                             : type == S_IFBLK  ? fs::file_type::block
                             : type == S_IFCHR  ? fs::file_type::character
                             : type == S_IFIFO  ? fs::file_type::fifo
                             : type == S_IFSOCK ? fs::file_type::socket
                                                : fs::file_type::unknown;
  return fs::file_status(kind, static_cast<fs::perms>(st.st_mode & 07777));
}

// A host name folded as DOS compares names: in code page 437, upper case.
std::string Folded(std::string_view hostName) {
  return DosUpperCase(Utf8ToCp437(hostName));
}

// Whether another visible entry of `dir` has the same name but for letter case. Only the
// names are read (no entry is looked at), most of them compared as plain ASCII; a folder
// with a record has them counted once for every look.
bool HasCaseTwin(const fs::path& dir, const std::string& hostName,
                 dos_fs::ResolvedFolder* recorded) {
  if (recorded != nullptr) {
    if (!recorded->foldedNames) {
      auto& counts = recorded->foldedNames.emplace();
      if (DIR* folder = ::opendir(dir.c_str())) {
        while (const dirent* entry = ::readdir(folder)) {
          if (entry->d_name[0] != '.') ++counts[Folded(entry->d_name)];
        }
        ::closedir(folder);
      }
    }
    const auto found = recorded->foldedNames->find(Folded(hostName));
    return found != recorded->foldedNames->end() && found->second > 1;
  }
  DIR* folder = ::opendir(dir.c_str());
  if (folder == nullptr) return false;
  const bool ascii = IsAscii(hostName);
  const std::string cp437 = Utf8ToCp437(hostName);
  bool found = false;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view other = entry->d_name;
    if (other.starts_with('.') || other == hostName) continue;
    if (ascii && IsAscii(other)) {
      found = other.size() == hostName.size() && ::strcasecmp(entry->d_name, hostName.c_str()) == 0;
    } else {
      found = EqualsIgnoringDosCase(Utf8ToCp437(other), cp437);
    }
    if (found) break;
  }
  ::closedir(folder);
  return found;
}

}  // namespace

// The name in upper case, as given, or in lower case (how installations and programs
// write names), or else by a case-insensitive look through the folder, short aliases
// included. Of host names that differ in case alone DOS sees the first in host order under
// the name itself, the others under aliases: the upper-case form is always that first
// one, but another found form is taken only when it has no such twin.
std::optional<fs::path> dos_fs::FindEntry(const fs::path& dir, const std::string& dosName,
                                          fs::file_status& status, ResolvedFolder* recorded,
                                          std::optional<struct stat>* looked) {
  const std::string hostName = Cp437ToUtf8(dosName);
  if (hostName.starts_with('.')) return std::nullopt;
  std::error_code ec;
  const std::string upper = Cp437ToUtf8(DosUpperCase(dosName));
  if (struct stat st{}; ::lstat((dir / upper).c_str(), &st) == 0) {
    status = StatusOf(st);
    if (looked != nullptr) *looked = st;
    return dir / upper;
  }
  for (const std::string& guess : {hostName, Cp437ToUtf8(AsciiLowerCase(dosName))}) {
    status = fs::symlink_status(dir / guess, ec);
    if (!fs::exists(status)) continue;
    if (guess != upper && !HasCaseTwin(dir, guess, recorded)) return dir / guess;
    break;
  }
  for (const VisibleName& visible : VisibleNames(dir)) {
    if (EqualsIgnoringDosCase(visible.hostCp437, dosName) ||
        EqualsIgnoringDosCase(visible.shortName, dosName)) {
      status = fs::symlink_status(dir / visible.host, ec);
      return dir / visible.host;
    }
  }
  return std::nullopt;
}

std::string DosFs::ShortPath(std::string_view dosPath) const {
  const char drive = dos_fs::Parse(dosPath).drive;
  const fs::path driveRoot = DriveFolder(drive);
  const fs::path host = HostPath(dosPath);
  std::string path{drive, ':', '\\'};
  fs::path folder = driveRoot;
  for (const fs::path& name : host.lexically_relative(driveRoot)) {
    if (name == ".") continue;
    std::string shortName = DosUpperCase(Utf8ToCp437(name.string()));
    for (const VisibleName& visible : VisibleNames(folder)) {
      if (visible.host == name) shortName = visible.shortName;
    }
    if (path.back() != '\\') path += '\\';
    path += shortName;
    folder /= name;
  }
  return path;
}

std::vector<DosFs::Entry> DosFs::List(std::string_view dosFolder) const {
  const fs::path folder = HostPath(dosFolder);
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) throw RuntimeError(kErrFileNotFound, "folder not found");
  std::vector<Entry> entries;
  const auto describe = [](const fs::path& path, std::string name) {
    Entry entry;
    entry.name = std::move(name);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return entry;
    const bool folder = S_ISDIR(st.st_mode);
    entry.attributes = static_cast<uint8_t>(folder ? 0x10 : 0x20);
    if (!(st.st_mode & S_IWUSR)) entry.attributes |= 0x01;
    entry.size = folder ? 0 : static_cast<uint32_t>(std::min<off_t>(st.st_size, 0xFFFFFFFF));
    std::tm local{};
    localtime_r(&st.st_mtime, &local);
    entry.time = PackedTime(local);
    entry.date = PackedDate(local);
    return entry;
  };
  if (!dos_fs::Parse(dosFolder).names.empty()) {
    entries.push_back(describe(folder, "."));
    entries.push_back(describe(folder.parent_path(), ".."));
  }
  for (const VisibleName& visible : VisibleNames(folder)) {
    entries.push_back(describe(folder / visible.host, visible.shortName));
  }
  return entries;
}

}  // namespace verox
