#pragma once
// Lays down a complete installation: the C: drive with its C:\VEROX tree under `root`.

#include <filesystem>

namespace verox {

// Existing user files are kept; system files are written afresh.
void InstallImage(const std::filesystem::path& root);

// Whether `root` holds an installation the shell can start from (every file it needs to
// start is there).
bool IsInstalled(const std::filesystem::path& root);

}  // namespace verox
