#include "settings/theme_files.h"

#include "base/runtime_error.h"
#include "platform/machine.h"
#include "screen/background.h"
#include "screen/palette.h"
#include "settings/config_file.h"
#include "settings/user_settings.h"

namespace verox {
namespace {

constexpr std::size_t kThemeFileNameLength = 8;
constexpr int kLastColourValue = 63;
constexpr int kLastFrameStyle = 8;

bool InRange(int value, int low, int high) {
  return value >= low && value <= high;
}

std::string ConfigPath(const Shell& shell) {
  return shell.state.userFolder + "config.gcf";
}

}  // namespace

std::string ThemeFileName(std::string_view themeName) {
  return std::string(themeName.substr(0, kThemeFileNameLength)) + ".DFS";
}

std::string ThemeFilePath(std::string_view themeName) {
  return "C:\\VEROX\\DATEN\\" + ThemeFileName(themeName);
}

std::vector<std::string> ReadThemeList(const DosFs& fs, std::size_t limit) {
  DosFile list = fs.Open(kThemeList, OpenMode::Input);
  std::vector<std::string> names;
  while (names.size() < limit && !list.AtEnd()) names.push_back(list.ReadLine());
  return names;
}

std::string ThemeProblem(const DosFs& fs, std::string_view text) {
  ConfigFile config;
  try {
    ReadConfigFile(text, config);
  } catch (const RuntimeError&) {
    return std::string(kDamagedTheme);
  }
  bool good = InRange(config.frameStyle, 1, kLastFrameStyle) &&
              InRange(config.focus, static_cast<int>(FocusMode::FollowsMouse),
                      static_cast<int>(FocusMode::OnClick));
  for (const Rgb6& row : config.palette) {
    good =
        good && row.r <= kLastColourValue && row.g <= kLastColourValue && row.b <= kLastColourValue;
  }
  // Every text of the desktop is drawn with the font: without it nothing could be read.
  // A Plex frame takes its colours from the palette file of its colour number as the
  // theme is shown.
  good = good && (config.fontFile.empty() || IsReadableFontFile(fs, config.fontFile));
  try {
    good =
        good && (config.frameStyle != kThemePlex || fs.Exists(PlexPaletteFile(config.plexColour)));
  } catch (const RuntimeError&) {
    good = false;  // "plex1E+20.pal": a name DOS cannot hold
  }
  return good ? std::string() : std::string(kDamagedTheme);
}

std::string ThemeNameProblem(std::string_view name) {
  if (name.empty()) return std::string(kNoThemeName);
  // The name is part of a path: it must not lead into another folder or drive.
  if (ThemeFileName(name).find_first_of("\\/:") != std::string::npos) {
    return std::string(kBadThemeName);
  }
  return {};
}

std::string LoadTheme(Shell& shell, std::string_view themeFile) {
  const DosFs& fs = shell.machine.fs();
  if (std::string problem = ThemeProblem(fs, fs.ReadAll(themeFile)); !problem.empty()) {
    return problem;
  }
  CopyTextFile(shell, themeFile, ConfigPath(shell));
  ReadUserConfig(shell);
  shell.state.sys(sysBackgroundCacheValid) = 0;
  ApplyThemePalette(shell);
  DrawBackground(shell);
  return {};
}

std::string SaveTheme(Shell& shell, std::string_view name) {
  if (std::string problem = ThemeNameProblem(name); !problem.empty()) return problem;
  SaveConfig(shell);
  CopyTextFile(shell, ConfigPath(shell), ThemeFilePath(name));
  DosFile list = shell.machine.fs().Open(kThemeList, OpenMode::Append);
  list.PrintLine(name);
  list.Close();
  return {};
}

}  // namespace verox
