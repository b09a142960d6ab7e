#pragma once
// Themes: copies of a configuration file, shared by all users. The list of their names is
// c:\verox\daten\schemen.dat, one name a line; theme "NAME" is the file
// C:\VEROX\DATEN\ + the first 8 characters of NAME + .DFS. Loading a theme copies its file
// over the user's config.gcf and reads that again; saving one writes config.gcf, copies it
// to the theme file and appends the name to the list (a name listed already is listed
// twice).

#include <string>
#include <string_view>
#include <vector>

#include "core/shell.h"

namespace verox {

class DosFs;

inline constexpr const char* kThemeList = "C:\\VEROX\\DATEN\\schemen.dat";

// Messages of a theme that is refused; nothing has changed then.
inline constexpr std::string_view kDamagedTheme = "Theme file damaged!;Nothing was loaded.";
inline constexpr std::string_view kNoThemeName = "Insert a theme name!";
inline constexpr std::string_view kBadThemeName = "Invalid theme name!";

// "<first 8 characters of the name>.DFS", and that file in C:\VEROX\DATEN.
std::string ThemeFileName(std::string_view themeName);
std::string ThemeFilePath(std::string_view themeName);

// The first `limit` names of the list (53 when the list is missing).
std::vector<std::string> ReadThemeList(const DosFs& fs, std::size_t limit);

// Why the text of a theme file cannot become a user's configuration (cut short, numbers
// out of their range, a font file that cannot be read, a Plex frame without the palette
// file of its colours); empty when it can.
std::string ThemeProblem(const DosFs& fs, std::string_view text);

// kNoThemeName or kBadThemeName for a name that gives no plain file name in
// C:\VEROX\DATEN; empty for a good one.
std::string ThemeNameProblem(std::string_view name);

// Copies the theme file over config.gcf, reads the configuration again, applies the theme
// palette and draws the desktop: the theme shows at once. A damaged theme file changes
// nothing and gives kDamagedTheme; a missing one is run-time error 53. Empty when loaded;
// the error of a wallpaper that cannot be read comes after the theme is loaded.
std::string LoadTheme(Shell& shell, std::string_view themeFile);

// Saves the configuration as theme `name`; empty when saved, else why not.
std::string SaveTheme(Shell& shell, std::string_view name);

}  // namespace verox
