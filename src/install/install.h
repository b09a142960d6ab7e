#pragma once
// Lays down a complete installation: the C: drive with its C:\VEROX tree under `root`.

#include <filesystem>
#include <string>
#include <vector>

namespace verox {

// Existing user files are kept; system files are written afresh, but for those that hold
// the owner's choices and the users' accounts (keys, login switch, account files, restore
// flag), which are kept, or written when they are missing or empty. Returns the DOS paths
// of the files that were there but empty (a write that failed half-way), now repaired.
// Account keys that no longer read are named (std::runtime_error) and nothing is written
// (CheckAccountKeys).
std::vector<std::string> InstallImage(const std::filesystem::path& root);

// Whether `root` holds an installation the shell can start from: every file it needs to
// start is there and holds something, and no account file is empty.
bool IsInstalled(const std::filesystem::path& root);

}  // namespace verox
