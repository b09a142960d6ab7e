#pragma once
// The configuration file "config.gcf" of a user, and of a theme (a theme file is a copy
// of one): nine lines of items in the shell's number text form.
//
//   1  font file, autostart, configurable icon menu, quick start, help texts, TTY password
//   2  screen saver switch, screen saver command
//   3-7  palette rows: desktop, text, window, inactive title, active title (red, green, blue)
//   8  focus mode, frame style, Plex colour, a value kept (sysKeptWithFrameStyle)
//   9  wallpaper file, wallpaper switch, background cache flag, a value kept
//      (sysKeptWithWallpaper), simple background switch

#include <array>
#include <string>
#include <string_view>

#include "core/shared_state.h"
#include "platform/dac.h"

namespace verox {

inline constexpr const char* kSystemFontPath = "C:\\VEROX\\DATEN\\SYSTEM\\SCHRIFT.ISF";

// The switches are kept as the numbers they are in the file (1 = on).
struct ConfigFile {
  std::string fontFile = kSystemFontPath;
  float autostart = 0;
  float configurableIconMenu = 1;
  float quickstart = 1;
  float helpTexts = 1;
  float ttyPassword = 0;
  float screensaver = 0;
  std::string screensaverCommand;
  std::array<Rgb6, 5> palette{};  // DAC entries 250 to 254
  int focus = static_cast<int>(FocusMode::OnClick);
  int frameStyle = 5;    // 5 Plex, 6 VEROX DC, 7 Simple, 8 MacOS X
  float plexColour = 1;  // plex<n>.pal
  float keptWithFrameStyle = 0;
  std::string wallpaper;  // a picture under C:\VEROX\DATEN\ICONS\WALLPAPE
  float wallpaperOn = 0;
  float backgroundCached = 0;
  float keptWithWallpaper = 0;
  float simpleBackground = 0;
  bool operator==(const ConfigFile&) const = default;
};

// The file's text, CR LF after each line.
std::string ConfigFileText(const ConfigFile& config);

// Reads the file's items into `config` in their order; what was read before an error
// (62 past the end) stays in `config`.
void ReadConfigFile(std::string_view text, ConfigFile& config);

}  // namespace verox
