#include "install/fonts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "install/installed_file.h"

namespace verox::testing {
namespace {

using Lines = std::array<uint8_t, 16>;  // line 1 (the bottom) first, bit 0 = left column

Lines Glyph(const std::string& font, int code) {
  Lines lines{};
  for (int b = 0; b < 16; ++b) lines[b] = static_cast<uint8_t>(font.at(16 * code - 97 + b));
  return lines;
}

TEST(Fonts, EachIsAWholeCodePage437Set) {
  TempRoot root{true};
  struct Case {
    const char* file;
    Lines a;  // 'A' as its source font draws it
  };
  const Case cases[] = {
      {"DATEN/FONTS/UNIFONT.ISF",
       {0, 0, 0x42, 0x42, 0x42, 0x42, 0x7E, 0x42, 0x42, 0x24, 0x24, 0x18}},
      {"DATEN/FONTS/VGA.ISF",
       {0, 0, 0, 0, 0x63, 0x63, 0x63, 0x63, 0x7F, 0x63, 0x63, 0x36, 0x1C, 0x08}},
      {"DATEN/SYSTEM/SCHRIFT.ISF",
       {0, 0, 0, 0, 0x63, 0x63, 0x63, 0x63, 0x7F, 0x63, 0x63, 0x36, 0x1C, 0x08}},
      {"DATEN/FONTS/TERMINUS.ISF",
       {0, 0, 0, 0, 0x42, 0x42, 0x42, 0x42, 0x7E, 0x42, 0x42, 0x42, 0x42, 0x3C}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string font = Installed(root, c.file);
    ASSERT_EQ(font.size(), kIsfFileSize);
    EXPECT_EQ(Glyph(font, 'A'), c.a);
    Lines full;
    full.fill(0xFF);
    EXPECT_EQ(Glyph(font, 219), full);  // █
    // ╔ is a double-line corner: its two strokes run down like those of ║, and across
    // the top of the corner nothing is set; it is not the single-line ┌.
    const Lines corner = Glyph(font, 0xC9);
    EXPECT_EQ(corner[0], Glyph(font, 0xBA)[0]);
    EXPECT_EQ(corner[15], 0);
    EXPECT_NE(corner, Glyph(font, 0xDA));
  }
}

}  // namespace
}  // namespace verox::testing
