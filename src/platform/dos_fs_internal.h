#pragma once
// What the parts of the DOS drives share (dos_paths.cpp, dos_lookup.cpp, host_files.cpp,
// dos_file.cpp); nothing outside the drives uses it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verox::dos_fs {

// dos_paths.cpp: a DOS path taken apart. Blanks around the path and after each name are
// dropped, "." and ".." are resolved, "X." is X; 64 for a bad path or one that leaves its
// drive.
struct ParsedPath {
  char drive = 'C';
  std::vector<std::string> names;  // code page 437 components below the drive root
};
ParsedPath Parse(std::string_view dosPath);

// dos_lookup.cpp: the host entry of `dir` that DOS sees under `dosName` (and its status,
// links not followed), or nothing.
std::optional<std::filesystem::path> FindEntry(const std::filesystem::path& dir,
                                               const std::string& dosName,
                                               std::filesystem::file_status& status);

// host_files.cpp: host files read and written whole, their errors as run-time errors.
[[noreturn]] void ThrowHostError(int error, const std::filesystem::path& path);
// 70 for a file without its write bit, as DOS refuses a read-only file.
void RequireWritable(const std::filesystem::path& path);
std::string ReadHostFile(const std::filesystem::path& path);
// A temporary file beside it, written, synced and renamed over it (the old file's rights
// kept): a crash leaves the old file or the new one, never a part.
void ReplaceAtomically(const std::filesystem::path& path, std::string_view bytes);
// Written in place, or only the bytes appended.
void RewriteInPlace(const std::filesystem::path& path, std::string_view bytes, bool append);

}  // namespace verox::dos_fs
