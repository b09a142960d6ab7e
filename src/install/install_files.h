#pragma once
// Writing the files of the installation. Every file is written whole or not at all (a
// temporary file beside it takes its place), so that a full disk leaves no file cut short.
// Errors are std::runtime_error naming the file.

#include <filesystem>
#include <string_view>

#include "platform/host_file.h"

namespace verox {

// Writes the file whole (creating its folder), replacing what was there.
void WriteFile(const std::filesystem::path& file, std::string_view bytes,
               NewFileRights rights = NewFileRights::Shared);

// Writes the file only when there is none: the user's own files survive a new install.
void WriteFileIfMissing(const std::filesystem::path& file, std::string_view bytes);

// A system file that the installation lays down once and keeps (it holds the owner's
// choices or the users' accounts): written when it is missing, or empty after a write that
// failed half-way; kept otherwise. True when an empty file was repaired.
bool WriteSystemFileIfMissingOrEmpty(const std::filesystem::path& file, std::string_view bytes,
                                     NewFileRights rights);

}  // namespace verox
