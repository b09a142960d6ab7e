#include "install/palettes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "base/rounding.h"

namespace verox {
namespace {

struct Colour {
  double r, g, b;
};

Colour Mix(Colour from, Colour to, double t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t};
}

void Append(std::string& bytes, Colour c) {
  for (double v : {c.r, c.g, c.b}) bytes += static_cast<char>(std::clamp(Nearest(v), 0, 63));
}

// Each Plex colour: the frame (entry 113), the tab middle (123, also glow code 1) and the
// top of the glow (134). The frame stays dark enough for the white title text, the tab
// middle is the same hue a good deal lighter, the glow a pale sheen of it.
struct PlexColour {
  Colour frame, middle, glow;
};
constexpr std::array<PlexColour, kPlexColours> kPlex = {{
    {{6, 14, 38}, {18, 30, 54}, {34, 44, 62}},   // Blue
    {{34, 6, 8}, {50, 16, 18}, {62, 36, 36}},    // Red
    {{6, 26, 10}, {16, 42, 20}, {36, 56, 38}},   // Green
    {{34, 24, 0}, {50, 38, 4}, {62, 54, 26}},    // Yellow
    {{24, 26, 30}, {40, 42, 46}, {56, 58, 62}},  // Silver
    {{0, 24, 30}, {6, 40, 46}, {30, 56, 60}},    // Cyan
    {{38, 8, 28}, {54, 24, 44}, {63, 44, 58}},   // Pink
}};
constexpr int kTabSteps = 10;   // 113 + e, e = 0 to 10
constexpr int kGlowCodes = 12;  // 122 + k, k = 1 to 12
// The glow bitmap uses codes 8 to 12: the inactive frame draws them as the greys
// 100 + k, which stay close to its tab middle 110 only there. Codes up to 8 therefore
// show the tab middle, and 8 to 12 climb to the glow colour.
constexpr int kFirstGlowingCode = 8;

// Title buttons of MacOS X: dark rim shade and light centre shade of each button.
struct ButtonColour {
  Colour dark, light;
};
constexpr std::array<ButtonColour, 3> kButtons = {{
    {{34, 4, 4}, {63, 30, 26}},   // close
    {{40, 26, 0}, {63, 56, 24}},  // minimise
    {{4, 28, 4}, {34, 60, 28}},   // move
}};
constexpr int kButtonShades = 4;  // bitmap codes 41 to 44
constexpr int kButtonStride = 9;  // the second and third button use the colour + 9, + 18
constexpr int kMacFirstEntry = 114;
constexpr int kLastFreeEntry = 135;  // 136 on hold the hue colours

}  // namespace

std::string HuePalette() {
  std::string bytes;
  for (int i = 0; i < 80; ++i) {
    const double h = i * 6.0 / 80.0;  // sector 0-6 of the hue circle
    const int sector = static_cast<int>(h);
    const double f = h - sector;
    const double up = 63 * f;
    const double down = 63 * (1 - f);
    double r = 0, g = 0, b = 0;
    switch (sector) {
      case 0:
        r = 63, g = up;
        break;
      case 1:
        r = down, g = 63;
        break;
      case 2:
        g = 63, b = up;
        break;
      case 3:
        g = down, b = 63;
        break;
      case 4:
        r = up, b = 63;
        break;
      default:
        r = 63, b = down;
        break;
    }
    Append(bytes, {r, g, b});
  }
  return bytes;
}

std::string PlexPalette(int colour) {
  if (colour < 1 || colour > kPlexColours) throw std::out_of_range("no such Plex colour");
  const PlexColour& p = kPlex[colour - 1];
  std::string bytes;
  for (int e = 0; e <= kTabSteps; ++e) Append(bytes, Mix(p.frame, p.middle, e / double(kTabSteps)));
  for (int k = 2; k <= kGlowCodes; ++k) {
    const double t = std::max(0, k - kFirstGlowingCode) / double(kGlowCodes - kFirstGlowingCode);
    Append(bytes, Mix(p.middle, p.glow, t));
  }
  return bytes;
}

std::string MacPalette() {
  std::string bytes;
  for (int entry = kMacFirstEntry; entry <= kLastFreeEntry; ++entry) {
    const int offset = entry - (kMacFirstEntry - 1);  // bitmap code - 40 of the first button
    const ButtonColour& button = kButtons[offset / kButtonStride];
    const int shade = std::clamp(offset % kButtonStride, 1, kButtonShades);
    Append(bytes, Mix(button.dark, button.light, (shade - 1) / double(kButtonShades - 1)));
  }
  return bytes;
}

}  // namespace verox
