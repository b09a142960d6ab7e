#include "install/palettes.h"

#include <cmath>

#include "core/rounding.h"

namespace verox {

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
    bytes += static_cast<char>(Nearest(r));
    bytes += static_cast<char>(Nearest(g));
    bytes += static_cast<char>(Nearest(b));
  }
  return bytes;
}

}  // namespace verox
