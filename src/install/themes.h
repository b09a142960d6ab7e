#pragma once
// The themes the installation offers: their names go into C:\VEROX\DATEN\schemen.dat,
// their configurations into C:\VEROX\DATEN\<first 8 characters of the name>.DFS.

#include <span>
#include <string>
#include <string_view>

#include "settings/config_file.h"

namespace verox {

struct Theme {
  std::string_view name;  // its first 8 characters make a plain 8.3 file name
  ConfigFile config;
};

// Plex (the default look of a new user), VEROX-DC, Simple and MacOS-X.
std::span<const Theme> Themes();

// The configuration a new user starts with: the Plex theme.
const ConfigFile& DefaultUserConfig();

// "<first 8 characters of the name>.DFS", as the control panel names a theme file.
std::string ThemeFileName(std::string_view themeName);

}  // namespace verox
