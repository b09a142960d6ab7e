/*
 * Saves the user's configuration as a theme file in a common folder and brings one back. Both
 * directions pass through the user's config.gcf: saving writes it from the shared state and copies
 * it out, loading copies a theme over it and reads the state from it again. The list file receives
 * the full name, while the file name is made from its first 8 characters.
 */
#include "settings/themes.h"

#include "base/runtime_error.h"
#include "platform/machine.h"
#include "screen/background.h"
#include "screen/palette.h"
#include "settings/config_file.h"
#include "settings/user_settings.h"

namespace verox {
namespace {

constexpr const char* kThemeFolder = "C:\\VEROX\\DATEN\\";

// The point is refused as well, because the caller adds the extension itself. The cast keeps
// character codes above 127 from counting as negative and so as control codes.
bool FitsFileName(std::string_view stem) {
  if (stem.empty() || stem.front() == ' ') return false;
  for (const char c : stem) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || std::string_view("\\/:*?\"<>|.").find(c) != std::string_view::npos) {
      return false;
    }
  }
  return true;
}

std::string ConfigPath(const Shell& shell) {
  return shell.state.userFolder + "config.gcf";
}

}  // namespace

std::string ThemeFileName(std::string_view name) {
  // "Abendstimmung" gives "Abendsti.DFS"; names that agree in these 8 characters share one file.
  const std::string_view stem = name.substr(0, 8);
  if (!FitsFileName(stem)) throw RuntimeError(kErrBadFileName, "theme name " + std::string(name));
  return std::string(stem) + ".DFS";
}

std::string ThemeFilePath(std::string_view name) {
  return kThemeFolder + ThemeFileName(name);
}

std::vector<std::string> ThemeNames(Shell& shell) {
  DosFile list = shell.machine.fs().Open(kThemeListFile, OpenMode::Input);
  std::vector<std::string> names;
  while (!list.AtEnd()) names.push_back(list.ReadLine());
  return names;
}

void SaveTheme(Shell& shell, const std::string& name) {
  // Comes first so that a refused name raises its error before anything is written.
  const std::string file = ThemeFilePath(name);
  SaveConfig(shell);
  CopyTextFile(shell, ConfigPath(shell), file);
  const DosFs& fs = shell.machine.fs();
  // A list whose last line has no line end gets one first, so the name has a line of its own.
  const std::string listed = fs.Exists(kThemeListFile) ? fs.ReadAll(kThemeListFile) : "";
  const bool ended = listed.empty() || listed.back() == '\n' || listed.back() == '\r';
  DosFile list = fs.Open(kThemeListFile, OpenMode::Append);
  if (!ended) list.PrintLine();
  list.PrintLine(name);
  list.Close();
}

void LoadTheme(Shell& shell, std::string_view themeFile) {
  ConfigFile whole;
  // Parsed only for the error it may raise; the values in `whole` are not used.
  ReadConfigFile(shell.machine.fs().ReadAll(themeFile), whole);  // 62 when it is cut short
  CopyTextFile(shell, themeFile, ConfigPath(shell));
  ReadUserConfig(shell);
  // Must follow ReadUserConfig, which sets this flag from the theme's file.
  shell.state.sys(sysBackgroundCacheValid) = 0;
  ApplyThemePalette(shell);
  DrawBackground(shell);
}

}  // namespace verox
