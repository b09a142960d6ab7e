/*
 * Checks which colour registers the shell sets at start-up, for a theme, from palette files and
 * for the shade bar. The shell's calls write the registers, and the tests read them back from the
 * machine's DAC, where each channel runs from 0 to 63. Theme colours come from the shell state,
 * the hues and further theme data from files, so a missing file surfaces as error 53.
 */
#include "screen/palette.h"

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "screen/primitives.h"
#include "support/error_number.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

using testing::ErrorNumberOf;

class Palette : public testing::ShellTest {
 protected:
  Rgb6 Entry(int i) const { return machine.video().dac().Entry(i); }
};

TEST_F(Palette, StartDisplayLoadsTheFixedRamps) {
  shell.state.themeStyle = kThemeSimple;
  StartDisplay(shell);
  EXPECT_EQ(machine.video().mode(), VideoMode::Vesa640x480x256);
  const Rgb6 warm[] = {{32, 11, 16}, {34, 12, 17}, {36, 13, 18}, {38, 14, 19}, {40, 15, 20},
                       {42, 16, 21}, {44, 17, 22}, {46, 18, 23}, {48, 19, 24}, {50, 20, 25}};
  const Rgb6 warm2[] = {{44, 17, 24}, {45, 19, 26}, {47, 20, 27}, {49, 21, 28}, {51, 22, 29},
                        {53, 23, 30}, {54, 25, 32}, {56, 26, 33}, {58, 27, 34}, {60, 28, 35}};
  // The two ramps fill 114 to 123 and 125 to 134; entry 124 lies between them and keeps its
  // standard value.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Entry(114 + i), warm[i]) << 114 + i;
    EXPECT_EQ(Entry(125 + i), warm2[i]) << 125 + i;
  }
  EXPECT_EQ(Entry(100), (Rgb6{30, 30, 30}));
  // The grey ramp climbs by 2 an entry from 30 at entry 100: 30 + 2 * 7 = 44 here and 30 + 2 * 13
  // = 56 at 113.
  EXPECT_EQ(Entry(107), (Rgb6{44, 44, 44}));
  EXPECT_EQ(Entry(113), (Rgb6{56, 56, 56}));  // the grey ramp comes last
  EXPECT_EQ(Entry(124), (Rgb6{0, 28, 28}));   // untouched standard value
  EXPECT_EQ(GetPixel(shell, 320, 240), 250);
}

TEST_F(Palette, ThemePaletteSetsTheFiveThemeColoursAndTheHues) {
  shell.state.themeStyle = kThemeSimple;
  // The first member is not a channel; red, green and blue follow it. Slots 1 to 5 go to entries
  // 250 to 254, so red 5 is expected in the last.
  for (int i = 1; i <= 5; ++i) shell.state.palette[i] = {0, static_cast<int16_t>(i), 2, 3};
  // The file is bare triples without a header, and the length 6 keeps the zero byte in the string.
  root.Write("C/VEROX/DATEN/SYSTEM/Verlauf.pal", std::string("\x01\x02\x03\x3F\x00\x3F", 6));
  ApplyThemePalette(shell);
  EXPECT_EQ(Entry(250), (Rgb6{1, 2, 3}));
  EXPECT_EQ(Entry(254), (Rgb6{5, 2, 3}));
  EXPECT_EQ(Entry(136), (Rgb6{1, 2, 3}));
  EXPECT_EQ(Entry(137), (Rgb6{63, 0, 63}));
}

TEST_F(Palette, AnEmptyPaletteFileSetsOneEntryToBlack) {
  machine.video().dac().SetEntry(41, {9, 9, 9});
  machine.video().dac().SetEntry(42, {9, 9, 9});
  root.Write("C/EMPTY.PAL", "");
  // The number names the entry before the first one loaded, so 40 starts at 41. Entry 42 shows
  // that nothing more is touched.
  LoadPaletteFile(shell, "C:\\EMPTY.PAL", 40);
  EXPECT_EQ(Entry(41), (Rgb6{0, 0, 0}));
  EXPECT_EQ(Entry(42), (Rgb6{9, 9, 9}));
}

TEST_F(Palette, MissingPaletteAndThemeFilesAreError53) {
  EXPECT_EQ(ErrorNumberOf([&] { LoadPaletteFile(shell, "C:\\NONE.PAL", 0); }), 53);
  shell.state.themeStyle = kThemeMacOsX;
  std::filesystem::remove(root.C("VEROX/DATEN/SYSTEM/MACOS.DAT"));
  EXPECT_EQ(ErrorNumberOf([&] { ApplyThemePalette(shell); }), 53);
}

TEST_F(Palette, ColoursAreReadBackThroughThePorts) {
  SetColour(shell, 7, {1, 2, 3});
  EXPECT_EQ(ReadColour(shell, 7), (Rgb6{1, 2, 3}));
}

TEST_F(Palette, ShadeBarRunsFromBlackThroughTheColourToWhite) {
  shell.state.currentWindow = 1;
  shell.state.windows.x[1] = 100;
  shell.state.windows.y[1] = 100;
  shell.state.windows.refA[1] = 85;  // a grey: 380 - 4 * 85 = 40
  DrawShadeBar(shell);
  // Entries 216 to 230 rise in fifteenths from black to the colour, and 231 to 245 in fifteenths
  // of the remaining 63 - 40 = 23 to white, rounded to the nearest.
  EXPECT_EQ(Entry(216), (Rgb6{3, 3, 3}));     // 40 / 15 = 2.67
  EXPECT_EQ(Entry(230), (Rgb6{40, 40, 40}));  // the colour itself
  EXPECT_EQ(Entry(231), (Rgb6{42, 42, 42}));  // 40 + 23 / 15 = 41.53
  EXPECT_EQ(Entry(245), (Rgb6{63, 63, 63}));
  // Each shade is a band 2 pixels high, so the thirtieth begins at y + 60 + 2 * 29 = y + 118.
  EXPECT_EQ(GetPixel(shell, 270, 160), 216);  // band i = 1: x + 160 .. 180, y + 60 .. 61
  EXPECT_EQ(GetPixel(shell, 260, 219), 245);  // band j = 15: y + 118 .. 119
  // One pixel right of the bar, which ends at x + 180, nothing is drawn.
  EXPECT_EQ(GetPixel(shell, 281, 160), 0);
}

}  // namespace
}  // namespace verox
