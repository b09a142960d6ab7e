// DOS paths taken apart, the drives and the host path a DOS path names.

#include <cctype>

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

// The host path of a DOS path, or nothing when its drive or folder is missing.
std::optional<fs::path> ExistingHostPath(const DosFs& dos, std::string_view dosPath) {
  try {
    return dos.HostPath(dosPath);
  } catch (const RuntimeError& error) {
    if (error.number() == kErrFileNotFound) return std::nullopt;
    throw;
  }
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

DosFs::DosFs(fs::path root) : root_(std::move(root)) {}

void DosFs::MapDrive(char letter, fs::path hostFolder) {
  mapped_[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] =
      std::move(hostFolder);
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
  const dos_fs::ParsedPath parsed = dos_fs::Parse(dosPath);
  const fs::path driveRoot = DriveFolder(parsed.drive);
  fs::path host = driveRoot;
  bool found = true;
  for (const std::string& name : parsed.names) {
    if (found) {
      fs::file_status status;
      if (const auto entry = dos_fs::FindEntry(host, name, status)) {
        host = *entry;
        if (fs::is_symlink(status)) RequireInside(host, driveRoot);
        continue;
      }
      found = false;  // below a missing name nothing exists, so no link can follow
    }
    host /= Cp437ToUtf8(name);
  }
  return host;
}

bool DosFs::Exists(std::string_view dosPath) const {
  std::error_code ec;
  const auto path = ExistingHostPath(*this, dosPath);
  return path && fs::exists(*path, ec);
}

bool DosFs::IsFolder(std::string_view dosPath) const {
  std::error_code ec;
  const auto path = ExistingHostPath(*this, dosPath);
  return path && fs::is_directory(*path, ec);
}

std::string JoinDosPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  path += name;
  return path;
}

}  // namespace verox
