#pragma once
// Themes: copies of a configuration file shared by all users. Their names are the lines
// of c:\verox\daten\schemen.dat; a theme's file is C:\VEROX\DATEN\ + the first 8
// characters of its name + ".DFS".

#include <string>
#include <string_view>
#include <vector>

#include "core/shell.h"

namespace verox {

inline constexpr const char* kThemeListFile = "c:\\verox\\daten\\schemen.dat";

// "<the first 8 characters of the name>.DFS". Error 64 when those characters cannot be
// the name of a file in C:\VEROX\DATEN (empty, or holding a point, a path or a character
// DOS does not take), so that a typed name can only ever name a theme file there.
std::string ThemeFileName(std::string_view name);
std::string ThemeFilePath(std::string_view name);

// The names of the theme list, one a line (an empty line stays an empty name).
std::vector<std::string> ThemeNames(Shell& shell);

// Writes the configuration, copies it to the theme's file and adds the name as a line of
// the theme list. A name that is listed already is listed again.
void SaveTheme(Shell& shell, const std::string& name);

// Copies a theme file over the user's config.gcf, reads the configuration again and shows
// it: the background cache is made anew, the theme palette applied, the desktop drawn.
// A file that does not hold a whole configuration is refused (62, 53) and config.gcf
// stays as it was.
void LoadTheme(Shell& shell, std::string_view themeFile);

}  // namespace verox
