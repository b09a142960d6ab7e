#include "install/themes.h"

#include <array>

namespace verox {
namespace {

// Palette rows: desktop, text, window, inactive title, active title. The text colour
// is also the icon label colour on the desktop, so it must read on both the desktop and
// the window colour.
ConfigFile Look(int frameStyle, int plexColour, std::array<Rgb6, 5> palette) {
  ConfigFile config;
  config.frameStyle = frameStyle;
  config.plexColour = plexColour;
  config.palette = palette;
  return config;
}

const std::array<Theme, 4>& AllThemes() {
  static const std::array<Theme, 4> themes = {{
      // Deep sea-blue desktop, dark slate windows in the blue Plex frame, white text.
      {"Plex", Look(5, 1, {{{4, 20, 30}, {63, 63, 63}, {26, 28, 34}, {24, 26, 32}, {8, 18, 44}}})},
      // The classic: teal desktop, grey bevelled windows, a navy title when active.
      {"VEROX-DC",
       Look(6, 1, {{{0, 30, 30}, {63, 63, 63}, {30, 30, 30}, {32, 32, 34}, {0, 6, 34}}})},
      // Calm and flat: slate desktop and windows, a sea-blue border when active.
      {"Simple",
       Look(7, 1, {{{12, 16, 22}, {60, 60, 58}, {20, 22, 26}, {34, 36, 40}, {14, 34, 46}}})},
      // Light aqua desktop with silver windows and black text; the grey brushed title bar and
      // the red, amber and green buttons come from the frame itself.
      {"MacOS-X",
       Look(8, 1, {{{22, 40, 56}, {0, 0, 0}, {56, 56, 56}, {44, 44, 46}, {50, 50, 52}}})},
  }};
  return themes;
}

}  // namespace

std::span<const Theme> Themes() {
  return AllThemes();
}

const ConfigFile& DefaultUserConfig() {
  return AllThemes()[0].config;
}

std::string ThemeFileName(std::string_view themeName) {
  return std::string(themeName.substr(0, 8)) + ".DFS";
}

}  // namespace verox
