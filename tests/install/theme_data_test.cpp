/*
 * Checks the theme palettes and the two theme bitmaps against the range of palette entries and
 * codes each may use. A palette is a run of three-byte records that begins at a fixed entry; a
 * bitmap holds one code per byte, in lines of 46 for the glow and 14 for the button. PlexPalette
 * is called directly for the brightness test, while the others read the installed files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "install/installed_file.h"
#include "install/palettes.h"
#include "install/theme_bitmaps.h"

namespace verox::testing {
namespace {

// The plex and MACOS palettes must end before this entry; Verlauf.pal starts at it.
constexpr int kFirstHueEntry = 136;

TEST(ThemeData, PalettesAreSixBitRecordsThatSpareTheHueColours) {
  TempRoot root{true};
  struct Case {
    std::string file;
    int firstEntry;  // the DAC entry of the first record
  };
  std::vector<Case> cases = {{"Verlauf.pal", 136}, {"MACOS.PAL", 114}};
  for (int n = 1; n <= kPlexColours; ++n)
    cases.push_back({"plex" + std::to_string(n) + ".pal", 113});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string bytes = Installed(root, "DATEN/SYSTEM/" + c.file);
    ASSERT_EQ(bytes.size() % 3, 0u);
    ASSERT_FALSE(bytes.empty());
    // Without the cast a byte above 127 would be negative where char is signed, and would pass as
    // at most 63.
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(),
                            [](char b) { return static_cast<unsigned char>(b) <= 63; }));
    // 240 bytes from entry 136 are 80 records, so the last entry is 136 + 80 - 1 = 215. A plex
    // palette from 113 may hold 23 records at most, which ends at 135.
    const int lastEntry = c.firstEntry + static_cast<int>(bytes.size() / 3) - 1;
    if (c.file == "Verlauf.pal") {
      EXPECT_EQ(bytes.size(), 240u);
    } else {
      EXPECT_LT(lastEntry, kFirstHueEntry);
    }
  }
}

TEST(ThemeData, EveryPlexColourBrightensTowardsTheTabMiddle) {
  for (int n = 1; n <= kPlexColours; ++n) {
    const std::string bytes = PlexPalette(n);
    const auto brightness = [&](int entry) {
      // Entry 113 is at byte 0 and entry 134 at byte 63, so the palette needs at least 66 bytes.
      const int i = (entry - 113) * 3;
      return static_cast<unsigned char>(bytes[i]) + static_cast<unsigned char>(bytes[i + 1]) +
             static_cast<unsigned char>(bytes[i + 2]);
    };
    // Neighbours may be equally bright; the strict comparison after the loop is what rules out a
    // flat palette.
    for (int e = 114; e <= 134; ++e) EXPECT_GE(brightness(e), brightness(e - 1)) << n << " " << e;
    EXPECT_GT(brightness(134), brightness(113));
  }
}

TEST(ThemeData, ThePlexGlowIsASoftPatchOfCodesEightToTwelve) {
  TempRoot root{true};
  const std::string glow = Installed(root, "DATEN/SYSTEM/leucht.dat");
  ASSERT_EQ(glow.size(), static_cast<std::size_t>(kThemeBitmapSize));
  const auto code = [&](int line, int column) {
    return static_cast<int>(glow[line * 46 + column]);
  };
  for (char c : glow) EXPECT_TRUE(c == 0 || (c >= 8 && c <= 12)) << int(c);
  EXPECT_EQ(code(11, 0), 12);  // brightest at the top of the centre line
  EXPECT_EQ(code(0, 45), 0);   // the bottom corner leaves the tab alone
  for (int line = 0; line < 12; ++line) {
    for (int column = 1; column < 46; ++column)
      EXPECT_LE(code(line, column), code(line, column - 1));
  }
}

TEST(ThemeData, TheMacButtonIsRoundWithItsColourInCodesAbove39) {
  TempRoot root{true};
  const std::string button = Installed(root, "DATEN/SYSTEM/MACOS.DAT");
  ASSERT_EQ(button.size(), static_cast<std::size_t>(kThemeBitmapSize));
  const auto code = [&](int line, int column) {
    return static_cast<int>(button[line * 14 + column]);
  };
  // The four corners of 14 lines of 14: 13 * 14 = 182 starts the last line and 195 ends it.
  for (int corner : {0, 13, 182, 195}) EXPECT_EQ(button[corner], 15) << "corner " << corner;
  EXPECT_GE(code(3, 6), 41);  // the face below the gloss
  EXPECT_LE(code(3, 6), 44);
  for (int i = 0; i < 196; ++i) {
    // Code 40 would show whatever entry 113 holds, codes past 44 the hue colours.
    const int c = button[i];
    EXPECT_TRUE(c < 40 || (c >= 41 && c <= 44)) << "code " << c;
  }
  // The picture takes the first 196 bytes; the rest of the file must be zeros.
  EXPECT_EQ(button.find_first_not_of('\0', 196), std::string::npos);
}

}  // namespace
}  // namespace verox::testing
