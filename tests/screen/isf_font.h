#pragma once
// Font files for tests: 3999 bytes in the ISF layout, with glyph lines chosen by the test.

#include <cstdint>
#include <functional>
#include <string>

namespace verox::testing {

inline constexpr const char* kTestFontFile = "C:\\VEROX\\DATEN\\FONTS\\TEST.ISF";

// Line b (1 = bottom, 16 = top) of the glyph of code g (7-255) is line(g, b); bit 0 is
// the left column. The 15 bytes before the first glyph are 0.
inline std::string IsfFont(const std::function<uint8_t(int code, int line)>& line) {
  std::string font(3999, '\0');
  for (int code = 7; code <= 255; ++code) {
    for (int b = 1; b <= 16; ++b) font[16 * code - 97 + (b - 1)] = static_cast<char>(line(code, b));
  }
  return font;
}

}  // namespace verox::testing
