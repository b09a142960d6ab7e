#include "install/theme_bitmaps.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"

namespace verox {
namespace {

constexpr int kGlowLines = 12;
constexpr int kGlowColumns = 46;
constexpr int kGlowFaintest = 8;
constexpr int kGlowBrightest = 12;

constexpr int kButtonSize = 14;
constexpr char kTransparent = 15;
constexpr int kDarkestShade = 41;
constexpr int kLightestShade = 44;
constexpr char kRim = 8;         // dark grey of the standard colours
constexpr char kSoftEdge = 27;   // grey ramp 40 of 63: between the rim and the title bar
constexpr char kGloss = 31;      // white
constexpr char kGlossEdge = 29;  // grey ramp 50 of 63
constexpr double kFaceRadius = 5.6;
constexpr double kRimRadius = 6.5;
constexpr double kEdgeRadius = 7.0;

}  // namespace

std::string PlexGlowBitmap() {
  std::string bytes(kThemeBitmapSize, '\0');
  // An elliptic sheen whose centre sits on the top line of the tab; its brightness falls
  // off with the elliptic distance, so its edge melts into the tab.
  for (int line = 0; line < kGlowLines; ++line) {
    for (int column = 0; column < kGlowColumns; ++column) {
      const double u = column / (kGlowColumns - 0.5);
      const double v = (kGlowLines - 1 - line) / (kGlowLines - 1.5);
      const double d = u * u + v * v;
      if (d >= 1) continue;
      const double t = 1 - d;
      bytes[line * kGlowColumns + column] =
          static_cast<char>(kGlowFaintest + Nearest((kGlowBrightest - kGlowFaintest) * t));
    }
  }
  return bytes;
}

std::string MacButtonBitmap() {
  std::string bytes(kThemeBitmapSize, '\0');
  const double centre = (kButtonSize - 1) / 2.0;
  for (int line = 0; line < kButtonSize; ++line) {
    for (int column = 0; column < kButtonSize; ++column) {
      const double dx = column - centre;
      const double dy = line - centre;
      const double d = std::sqrt(dx * dx + dy * dy);
      char code = kTransparent;
      if (d <= kFaceRadius) {
        // Glass: light gathers at the bottom and in the middle, the top edge stays dark.
        const double height = line / double(kButtonSize - 1);
        const double t = std::clamp(0.6 * (1 - height) + 0.5 * (1 - d / kFaceRadius), 0.0, 1.0);
        code = static_cast<char>(kDarkestShade + Nearest((kLightestShade - kDarkestShade) * t));
        // A small gloss below the top edge, as if lit from above.
        const double gx = dx / 3.0;
        const double gy = (line - 9.4) / 1.3;
        const double g = gx * gx + gy * gy;
        if (g < 0.4) {
          code = kGloss;
        } else if (g < 1) {
          code = kGlossEdge;
        }
      } else if (d <= kRimRadius) {
        code = kRim;
      } else if (d <= kEdgeRadius) {
        code = kSoftEdge;
      }
      bytes[line * kButtonSize + column] = code;
    }
  }
  return bytes;
}

}  // namespace verox
