#pragma once
// verox install DIR [--user NAME [--password-file FILE]]: a fresh installation in DIR.

#include <filesystem>
#include <string>
#include <vector>

namespace verox {

int InstallTool(const std::vector<std::string>& args);

extern const char* const kInstallToolHelp;

// Installs into `root` (completing an installation left incomplete), saying on the
// standard error which files it repaired.
void InstallAndReport(const std::filesystem::path& root);

}  // namespace verox
