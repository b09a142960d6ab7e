#pragma once
// Host files replaced whole: the bytes go to a temporary file beside the file (named
// ".~NAME.random", hidden from DOS), which then takes the file's place, so that a failed
// write (a full disk) or a crash leaves the old file or none, never a part of the new one.

#include <filesystem>
#include <string_view>

namespace verox {

// The rights of a file that did not exist yet; an existing file keeps its own.
enum class NewFileRights { Shared, OwnerOnly };  // rw-r--r--, rw-------
// Whether the bytes reach the disk before the file takes the old one's place (a
// crash then leaves the new file whole); without, a crash may leave it empty.
enum class FileSync { BeforeRename, None };

// Run-time errors: 61 for a full disk, 64 for a folder, 53 for a missing folder, 70 for a
// file without its write bit and the rest.
void ReplaceHostFile(const std::filesystem::path& path, std::string_view bytes,
                     NewFileRights rights = NewFileRights::Shared,
                     FileSync sync = FileSync::BeforeRename);

// Whether a host name is that of such a temporary file (".~NAME." and a number); one
// that outlives its write was left by a write that was killed half-way.
bool IsReplacementTemporary(std::string_view hostName);

}  // namespace verox
