/*
 * Holds three ISF fonts in the binary as byte arrays and hands them out as views, which need no
 * copy and stay valid until the program ends.
 */
#include "install/fonts.h"

#include <array>

namespace verox {
namespace {

// The compiler refuses an include with more than kIsfFileSize bytes, but fills a shorter one up
// with zeros.
constexpr unsigned char kUnifont[kIsfFileSize] = {
#include "isf_unifont.inc"
};
constexpr unsigned char kVga[kIsfFileSize] = {
#include "isf_FullGreek-VGA16.inc"
};
constexpr unsigned char kTerminus[kIsfFileSize] = {
#include "isf_FullGreek-Terminus16.inc"
};

std::string_view View(const unsigned char (&bytes)[kIsfFileSize]) {
  return {reinterpret_cast<const char*>(bytes), kIsfFileSize};
}

}  // namespace

std::span<const IsfFont> IsfFonts() {
  // Static because the returned span points into this array.
  static const std::array<IsfFont, 3> fonts = {{
      {"UNIFONT.ISF", View(kUnifont)},
      {"VGA.ISF", View(kVga)},
      {"TERMINUS.ISF", View(kTerminus)},
  }};
  return fonts;
}

std::string_view SystemFont() {
  return View(kVga);
}

}  // namespace verox
