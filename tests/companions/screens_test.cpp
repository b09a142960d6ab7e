/*
 * Fills the 640 x 480 screen with a known pattern, runs the screenshot program on it and decodes
 * both files it saves. The expected pixels come from the same function that painted the screen.
 * Copies of the video memory and the palette, taken before the run, show whether the program
 * changed what was displayed.
 */
#include "companions/screens.h"

#include <gtest/gtest.h>

#include "companions/companions.h"
#include "frontend/png_io.h"
#include "platform/machine.h"
#include "screen/pg2.h"
#include "support/temp_root.h"

namespace verox {
namespace {

// The 16 standard colours as the screen shows them.
constexpr uint32_t kStandardRgb[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
constexpr int kCyan = 3;
constexpr int kUserColour = 250;  // the desktop colour, set by the user to cyan

// What the screen holds at (x, y) from the top left: the standard colours in blocks,
// and line 100 in the user's colour.
int ColourAt(int x, int y) {
  // Blocks are 40 x 30 pixels: at (50, 35) the colour is 1 + 1 = 2. The modulo keeps the sum, at
  // most 15 + 15, within the 16 standard colours.
  return y == 100 ? kUserColour : (x / 40 + y / 30) % 16;
}

TEST(Screens, WritesTheScreenAsShownAsPngAndPg2WithoutTouchingIt) {
  testing::TempRoot root{true};
  root.Write("C/VEROX/regis.sys", " 1 \r\n");
  Machine machine(root.path(), Clock::Virtual());
  RegisterCompanions(machine.comspec());
  Video& video = machine.video();
  video.SetMode(VideoMode::Vesa640x480x256);
  for (int i = 0; i < Video::kScreenBytes; ++i) {
    video.memory()[i] = static_cast<uint8_t>(ColourAt(i % 640, i / 640));
  }
  // Palette components run from 0 to 63, so 42 is shown as 0xAA and this entry looks exactly like
  // standard cyan, 0x00AAAA.
  video.dac().SetEntry(kUserColour, {0, 42, 42});
  const std::vector<uint8_t> memory(video.memory().begin(), video.memory().end());
  const auto dac = video.dac().Entries();

  EXPECT_EQ(machine.comspec().Run("c:\\verox\\programs\\screens.exe"), 0);

  const Frame png = ReadPng(root.C("VEROX/DATEN/USER/U1/MyFiles/SCREENSH.PNG"));
  ASSERT_EQ(png.width, 640);
  ASSERT_EQ(png.height, 480);
  const Pg2Decoded pg2 = DecodePg2(root.Read("C/VEROX/DATEN/USER/U1/MyFiles/SCREENSH.PG2"));
  ASSERT_EQ(pg2.error, "");
  ASSERT_EQ(pg2.picture.width, 640);
  ASSERT_EQ(pg2.picture.height, 480);
  // Mismatches are counted and checked once after the loop, since an expectation per pixel could
  // print 307200 failures.
  int wrongPng = 0, wrongPg2 = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const int colour = ColourAt(x, y);
      // Entry 250 must come out as colour 3 in the PG2, because that file is compared by colour
      // number and not by RGB value.
      const int standard = colour == kUserColour ? kCyan : colour;
      const std::size_t i = static_cast<std::size_t>(y) * 640 + x;
      // The top byte is alpha: every pixel of the PNG must be opaque.
      wrongPng += png.pixels[i] != (0xFF000000 | kStandardRgb[standard]);
      wrongPg2 += pg2.picture.pixels[i] != standard;
    }
  }
  EXPECT_EQ(wrongPng, 0) << "pixels of the PNG not as shown";
  EXPECT_EQ(wrongPg2, 0) << "pixels of the PG2 not in the standard colour shown";
  EXPECT_TRUE(std::equal(memory.begin(), memory.end(), video.memory().begin()));
  EXPECT_EQ(video.dac().Entries(), dac);
  EXPECT_EQ(video.mode(), VideoMode::Vesa640x480x256);
}

}  // namespace
}  // namespace verox
