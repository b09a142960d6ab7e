#include "platform/dosbox_view.h"

#include <unistd.h>

#include "platform/dos_fs.h"

namespace verox {
namespace fs = std::filesystem;

namespace {

// The names on the way from the drive's folder down to the account folder, or none when
// the account folder does not lie below it.
std::vector<std::string> WayDown(const fs::path& drive, const fs::path& accounts) {
  if (accounts.empty()) return {};
  const fs::path relative = accounts.lexically_relative(drive);
  if (relative.empty() || *relative.begin() == "..") return {};
  std::vector<std::string> names;
  for (const fs::path& name : relative) names.push_back(name.string());
  return names;
}

bool Hidden(const fs::path& name) {
  return name.native().starts_with('.');
}

// A new entry of the view moved onto the drive (a copy where a move cannot reach).
void MoveOnto(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) return;
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
}

}  // namespace

DosboxView::DosboxView(const DosFs& fs) {
  std::string pattern = (fs.root() / ".dosbox-view-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw fs::filesystem_error("mkdtemp", pattern, {});
  folder_ = pattern;
  fs::path drive = fs.DriveFolder('C');
  const std::vector<std::string> way = WayDown(drive, fs.AccountFolder());
  fs::path view = folder_;
  if (way.empty()) {  // no accounts on C: to leave out; the view is the drive
    fs::remove(folder_);
    folder_ = drive;
    return;
  }
  for (std::size_t depth = 0; depth <= way.size(); ++depth) {
    Level level{view, drive, depth < way.size() ? way[depth] : std::string(), {}, {}};
    const bool accountFolder = depth == way.size();
    for (const fs::directory_entry& entry : fs::directory_iterator(drive)) {
      const fs::path name = entry.path().filename();
      if (Hidden(name) || name == level.next) continue;
      const DosFs::Guarded guard = accountFolder ? DosFs::GuardOf(name) : DosFs::Guarded::Open;
      if (guard == DosFs::Guarded::Hidden) continue;
      if (guard == DosFs::Guarded::ReadOnly) {
        fs::copy_file(entry.path(), view / name);
        level.copied.insert(name.string());
      } else {
        fs::create_symlink(entry.path(), view / name);
        level.linked.insert(name.string());
      }
    }
    levels_.push_back(level);
    if (accountFolder) break;
    view /= way[depth];
    drive /= way[depth];
    fs::create_directory(view);
  }
}

DosboxView::~DosboxView() {
  if (levels_.empty()) return;  // the drive itself
  std::error_code ec;
  fs::remove_all(folder_, ec);  // links are removed, never followed
}

void DosboxView::CarryBack() const {
  for (const Level& level : levels_) CarryBack(level);
}

void DosboxView::CarryBack(const Level& level) const {
  const bool accountFolder = level.next.empty();
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(level.view, ec)) {
    const fs::path name = entry.path().filename();
    if (name == level.next || level.copied.contains(name.string())) continue;
    if (entry.is_symlink(ec)) {
      // A link renamed in its folder: the file it leads to takes the new name.
      const fs::path target = fs::read_symlink(entry.path(), ec);
      if (!ec && target.parent_path() == level.drive && target.filename() != name &&
          !fs::exists(level.drive / name, ec)) {
        fs::rename(target, level.drive / name, ec);
      }
      continue;
    }
    // Made by the program; never a file of the accounts.
    if (accountFolder && DosFs::GuardOf(name) != DosFs::Guarded::Open) continue;
    MoveOnto(entry.path(), level.drive / name);
  }
}

}  // namespace verox
