#pragma once
// The configuration file "config.gcf" of a user, and of a theme (a theme file is a copy
// of one): nine lines of items in the shell's number text form.
//
//   1  font file, autostart, configurable icon menu, quick start, help texts, TTY password
//   2  screen saver switch, screen saver command
//   3-7  palette rows: desktop, text, window, inactive title, active title (red, green, blue)
//   8  focus mode, frame style, Plex colour, system value 56
//   9  wallpaper file, wallpaper switch, background cache flag, system value 28,
//      simple background switch

#include <array>
#include <string>

#include "platform/dac.h"

namespace verox {

inline constexpr const char* kSystemFontPath = "C:\\VEROX\\DATEN\\SYSTEM\\SCHRIFT.ISF";

enum class FocusMode { FollowsMouse = 1, OnClick = 2 };

struct ConfigFile {
  std::string fontFile = kSystemFontPath;
  bool autostart = false;
  bool configurableIconMenu = true;
  bool quickstart = true;
  bool helpTexts = true;
  bool ttyPassword = false;
  bool screensaver = false;
  std::string screensaverCommand;
  std::array<Rgb6, 5> palette{};  // DAC entries 250 to 254
  FocusMode focus = FocusMode::OnClick;
  int frameStyle = 5;  // 5 Plex, 6 VEROX DC, 7 Simple, 8 MacOS X
  int plexColour = 1;  // plex<n>.pal
  int value56 = 0;
  std::string wallpaper;  // a PG2 file under C:\VEROX\DATEN\ICONS\WALLPAPE
  bool wallpaperOn = false;
  bool backgroundCached = false;
  int value28 = 0;
  bool simpleBackground = false;
};

// The file's text, CR LF after each line.
std::string ConfigFileText(const ConfigFile& config);

}  // namespace verox
