/*
 * Writes installation files, makes missing parent folders, and turns failures into a
 * std::runtime_error that names the file. The two conditional writers go through WriteFile and
 * differ in how they treat an empty file.
 */
#include "install/install_files.h"

#include <stdexcept>
#include <string>

#include "base/runtime_error.h"

namespace verox {
namespace fs = std::filesystem;

void WriteFile(const fs::path& file, std::string_view bytes, NewFileRights rights) {
  try {
    fs::create_directories(file.parent_path());
    // An interrupted install is repaired by the next one, so the bytes need not be synced.
    ReplaceHostFile(file, bytes, rights, FileSync::None);
  } catch (const RuntimeError& e) {
    throw std::runtime_error("cannot write " + file.string() +
                             (e.number() == kErrDiskFull ? ": the disk is full" : ""));
  } catch (const fs::filesystem_error& e) {
    throw std::runtime_error("cannot write " + file.string() + ": " + e.code().message());
  }
}

void WriteFileIfMissing(const fs::path& file, std::string_view bytes) {
  // An empty file counts as present and stays empty.
  if (!fs::exists(file)) WriteFile(file, bytes);
}

bool WriteSystemFileIfMissingOrEmpty(const fs::path& file, std::string_view bytes,
                                     NewFileRights rights) {
  std::error_code ec;
  const bool exists = fs::exists(file, ec);
  // When the size cannot be read, file_size returns the largest value, not 0, so the file is left
  // alone.
  if (exists && fs::file_size(file, ec) != 0) return false;
  WriteFile(file, bytes, rights);
  // True only for a file that was there but empty; a missing one is written too, but gives false,
  // so callers do not list it as repaired.
  return exists;
}

}  // namespace verox
