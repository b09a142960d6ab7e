#pragma once
// Writing the files of the installation.

#include <filesystem>
#include <string_view>

namespace verox {

// Writes the file whole (creating its folder), replacing what was there.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// Writes the file only when there is none: the user's own files survive a new install.
void WriteFileIfMissing(const std::filesystem::path& file, std::string_view bytes);

}  // namespace verox
