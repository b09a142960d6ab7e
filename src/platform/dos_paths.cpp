// DOS paths taken apart, the drives and the host path a DOS path names.

#include <cctype>
#include <optional>

#include "base/runtime_error.h"
#include "platform/cp437.h"
#include "platform/dos_fs.h"
#include "platform/dos_fs_internal.h"

namespace verox {
namespace fs = std::filesystem;

namespace {

bool IsForbidden(unsigned char c) {
  return c < 0x20 || c == '<' || c == '>' || c == '|' || c == '"' || c == '*' || c == '?' ||
         c == ':';
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
  const auto rel = path.lexically_relative(folder);
  return !rel.empty() && *rel.begin() != "..";
}

// A link on the way may only lead to a place inside the drive, and must lead somewhere:
// a link whose target does not exist cannot be checked against the drive, and creating a
// file through it would create the target wherever it points.
void RequireInside(const fs::path& link, const fs::path& driveRoot) {
  std::error_code ec;
  const fs::path target = fs::canonical(link, ec);
  if (ec || !IsWithin(target, driveRoot)) {
    throw RuntimeError(kErrBadFileName, "path leaves its drive");
  }
}

// Where a DOS path leads, or nothing when its drive is missing.
template <typename Resolve>
std::optional<dos_fs::Resolved> ExistingDrive(Resolve resolve) {
  try {
    return resolve();
  } catch (const RuntimeError& error) {
    if (error.number() == kErrFileNotFound) return std::nullopt;
    throw;
  }
}

// The host entry behind `name` in a host folder.
dos_fs::Resolved LookUp(const fs::path& folder, const std::string& name, const fs::path& driveRoot,
                        dos_fs::ResolvedFolder* recorded = nullptr) {
  fs::file_status status;
  std::optional<struct stat> looked;
  const auto entry = dos_fs::FindEntry(folder, name, status, recorded, &looked);
  if (!entry) return {folder / Cp437ToUtf8(name), fs::file_type::not_found};
  if (fs::is_symlink(status)) {
    RequireInside(*entry, driveRoot);
    return {*entry, std::nullopt};
  }
  dos_fs::Resolved found{*entry, status.type()};
  if (looked && S_ISREG(looked->st_mode)) {
    found.device = looked->st_dev;
    found.inode = looked->st_ino;
  }
  found.looked = looked;
  return found;
}

}  // namespace

dos_fs::ParsedPath dos_fs::Parse(std::string_view dosPath) {
  while (!dosPath.empty() && dosPath.back() == ' ') dosPath.remove_suffix(1);
  while (!dosPath.empty() && dosPath.front() == ' ') dosPath.remove_prefix(1);
  if (dosPath.empty()) throw RuntimeError(kErrBadFileName, "empty file name");
  ParsedPath parsed;
  if (dosPath.size() >= 2 && dosPath[1] == ':') {
    if (!std::isalpha(static_cast<unsigned char>(dosPath[0]))) {
      throw RuntimeError(kErrBadFileName, std::string(dosPath));
    }
    parsed.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(dosPath[0])));
    dosPath.remove_prefix(2);
  }
  std::string name;
  const auto finish = [&] {
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (name.empty() || name == ".") {
    } else if (name == "..") {
      if (parsed.names.empty()) throw RuntimeError(kErrBadFileName, "path leaves its drive");
      parsed.names.pop_back();
    } else if (name.front() == '.') {
      // No DOS name begins with a point; host names that do are hidden (and our own
      // temporary files are named so).
      throw RuntimeError(kErrBadFileName, name);
    } else {
      while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
      if (name.empty()) throw RuntimeError(kErrBadFileName, "empty name");
      parsed.names.push_back(name);  // "X." is X, as in DOS
    }
    name.clear();
  };
  for (char ch : dosPath) {
    if (ch == '\\' || ch == '/') {
      finish();
    } else if (IsForbidden(static_cast<unsigned char>(ch))) {
      throw RuntimeError(kErrBadFileName, "character not allowed in a file name");
    } else {
      name += ch;
    }
  }
  finish();
  return parsed;
}

DosFs::DosFs(fs::path root) : root_(std::move(root)), caches_(std::make_unique<dos_fs::Caches>()) {}

DosFs::~DosFs() = default;
DosFs::DosFs(DosFs&&) noexcept = default;
DosFs& DosFs::operator=(DosFs&&) noexcept = default;

void DosFs::MapDrive(char letter, fs::path hostFolder) {
  mapped_[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] =
      std::move(hostFolder);
}

void DosFs::SetFreeSpace(char letter, std::uint64_t bytes) {
  freeSpace_[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] = bytes;
}

std::vector<char> DosFs::Drives() const {
  std::vector<char> drives;
  std::error_code ec;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const auto mappedTo = mapped_.find(letter);
    const fs::path folder =
        mappedTo != mapped_.end() ? mappedTo->second : root_ / std::string(1, letter);
    if (fs::is_directory(folder, ec)) drives.push_back(letter);
  }
  return drives;
}

fs::path DosFs::DriveFolder(char letter) const {
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const auto mappedTo = mapped_.find(letter);
  const fs::path drive =
      mappedTo != mapped_.end() ? mappedTo->second : root_ / std::string(1, letter);
  std::error_code ec;
  if (!fs::is_directory(drive, ec)) {
    throw RuntimeError(kErrFileNotFound, std::string("drive ") + letter + ": is missing");
  }
  // Every path names its drive root, so its resolved form is worth keeping.
  if (const auto known = canonicalDrives_.find(drive); known != canonicalDrives_.end()) {
    return known->second;
  }
  const fs::path driveRoot = fs::canonical(drive, ec);
  if (ec) dos_fs::ThrowHostError(ec.value(), drive);
  canonicalDrives_[drive] = driveRoot;
  return driveRoot;
}

fs::path DosFs::HostPath(std::string_view dosPath) const {
  return Resolve(dos_fs::Parse(dosPath)).host;
}

// The folder of the last name is usually known already: one look at it tells that it is
// unchanged, and the names looked up in it are remembered with it. Otherwise the path is
// walked from the drive root, name by name.
dos_fs::Resolved DosFs::Resolve(const dos_fs::ParsedPath& parsed) const {
  if (parsed.names.empty()) return {DriveFolder(parsed.drive), fs::file_type::directory};
  std::string key(1, parsed.drive);
  for (std::size_t n = 0; n + 1 < parsed.names.size(); ++n) (key += '\\') += parsed.names[n];
  const std::string& last = parsed.names.back();
  if (auto file = caches_->ConfirmedFile(key, last)) return std::move(*file);
  dos_fs::ResolvedFolder* folder = caches_->Folder(key);
  if (folder) {
    if (const auto known = folder->names.find(last); known != folder->names.end()) {
      return known->second;
    }
  } else {
    const fs::path driveRoot = DriveFolder(parsed.drive);
    fs::path host = driveRoot;
    bool linked = false;
    for (std::size_t n = 0; n + 1 < parsed.names.size(); ++n) {
      const dos_fs::Resolved step = LookUp(host, parsed.names[n], driveRoot);
      if (step.type == fs::file_type::not_found) {
        // Below a missing name nothing exists, so no link can follow.
        fs::path missing = step.host;
        for (++n; n < parsed.names.size(); ++n) missing /= Cp437ToUtf8(parsed.names[n]);
        return {missing, fs::file_type::not_found};
      }
      linked = linked || !step.type;
      host = step.host;
    }
    // A folder reached through a link is walked every time: the link may change.
    if (!linked) folder = caches_->RecordFolder(key, host);
    if (!folder) return LookUp(host, last, driveRoot);
  }
  dos_fs::Resolved found = LookUp(folder->host, last, DriveFolder(parsed.drive), folder);
  if (found.type) {
    dos_fs::Resolved kept = found;
    kept.looked.reset();
    folder->names.emplace(last, std::move(kept));
  }
  return found;
}

bool DosFs::Exists(std::string_view dosPath) const {
  const auto found = ExistingDrive([&] { return Resolve(dos_fs::Parse(dosPath)); });
  if (!found) return false;
  std::error_code ec;
  return found->type ? *found->type != fs::file_type::not_found : fs::exists(found->host, ec);
}

bool DosFs::IsFolder(std::string_view dosPath) const {
  const auto found = ExistingDrive([&] { return Resolve(dos_fs::Parse(dosPath)); });
  if (!found) return false;
  std::error_code ec;
  return found->type ? *found->type == fs::file_type::directory : fs::is_directory(found->host, ec);
}

std::string JoinDosPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  path += name;
  return path;
}

}  // namespace verox
