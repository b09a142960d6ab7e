#include "platform/video.h"

#include <gtest/gtest.h>

#include "platform/video_bios.h"

namespace verox {
namespace {

Registers Bios(Video& video, uint16_t ax, uint16_t bx = 0, uint16_t dx = 0) {
  Registers regs;
  regs.ax = ax;
  regs.bx = bx;
  regs.dx = dx;
  VideoBiosInterrupt(video, regs);
  return regs;
}

TEST(VideoBios, SetsTheVesaModeAndMovesTheBankWindow) {
  Video video;
  video.dac().SetEntry(3, {1, 1, 1});
  video.memory()[5] = 9;
  EXPECT_EQ(Bios(video, 0x4F02, 0x0101).ax, 0x004F);
  EXPECT_EQ(video.mode(), VideoMode::Vesa640x480x256);
  EXPECT_EQ(video.memory()[5], 0);                     // a mode set clears the screen
  EXPECT_EQ(video.dac().Entry(3), (Rgb6{0, 42, 42}));  // and loads the standard colours
  EXPECT_EQ(Bios(video, 0x4F05, 0, 3).ax, 0x004F);
  EXPECT_EQ(video.windowBank(), 3);
  EXPECT_EQ(Bios(video, 0x4F05, 0x0100).dx, 3);
  EXPECT_EQ(Bios(video, 0x4F02, 0x0103).ax, 0x014F);  // no other VESA mode
  EXPECT_EQ(video.mode(), VideoMode::Vesa640x480x256);
}

TEST(VideoBios, SetsTheVgaModes) {
  Video video;
  Bios(video, 0x0013);
  EXPECT_EQ(video.mode(), VideoMode::Vga320x200x256);
  Bios(video, 0x0012);
  EXPECT_EQ(video.mode(), VideoMode::Vga640x480x16);
  Bios(video, 0x0003);
  EXPECT_EQ(video.mode(), VideoMode::Text80x25);
}

TEST(TextScreen, PrintsWrapsAndScrolls) {
  TextScreen text;
  text.Clear();
  text.SetColour(14, 4);
  text.Print("AB\r\nC\tD");
  EXPECT_EQ(text.Cell(1, 1), (TextCell{'A', 0x4E}));
  EXPECT_EQ(text.Cell(2, 1).character, 'C');
  EXPECT_EQ(text.Cell(2, 9).character, 'D');
  for (int i = 0; i < 30; ++i) text.Print("\r\nline");
  EXPECT_EQ(text.cursorRow(), TextScreen::kRows);
  EXPECT_EQ(text.Cell(1, 1).character, 'l');
  text.Locate(25, 80);
  text.Print("XY");  // the last cell is written, then the screen scrolls
  EXPECT_EQ(text.Cell(24, 80).character, 'X');
  EXPECT_EQ(text.Cell(25, 1).character, 'Y');
}

}  // namespace
}  // namespace verox
