/*
 * Drives the simulated video card through BIOS calls and directly, and checks what shows from
 * outside: mode, memory, palette, bank window and pixel generation. BIOS calls go through one
 * helper that hands a register set to the interrupt handler. The window and the whole memory are
 * two views of the same pixels, so a write through one is read back through the other. The text
 * screen is tested on its own, without a card.
 */
#include "platform/video.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/video_bios.h"

namespace verox {
namespace {

// Returns the registers as the call left them, so a test can read the answer in ax or dx.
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
  // A changed colour and a set pixel come first, so the checks below can tell a real mode set from
  // one that did nothing.
  video.dac().SetEntry(3, {1, 1, 1});
  video.memory()[5] = 9;
  EXPECT_EQ(Bios(video, 0x4F02, 0x0101).ax, 0x004F);
  EXPECT_EQ(video.mode(), VideoMode::Vesa640x480x256);
  EXPECT_EQ(video.memory()[5], 0);                     // a mode set clears the screen
  EXPECT_EQ(video.dac().Entry(3), (Rgb6{0, 42, 42}));  // and loads the standard colours
  EXPECT_EQ(Bios(video, 0x4F05, 0, 3).ax, 0x004F);
  EXPECT_EQ(video.windowBank(), 3);
  // dx goes in as 0 here, so the 3 that comes back is the bank set by the call before.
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

// Every way to pixels that may write moves the pixel generation; reading and the bank
// choice do not.
TEST(Video, ThePixelGenerationMovesWithEveryWayToWritablePixels) {
  struct Case {
    const char* name;
    void (*use)(Video&);
    bool moves;
  };
  const Case cases[] = {
      {"memory", [](Video& v) { v.memory(); }, true},
      {"window", [](Video& v) { v.window(); }, true},
      {"sixteen colours", [](Video& v) { v.sixteenColour(); }, true},
      {"mode set", [](Video& v) { v.SetMode(VideoMode::Vga640x480x16); }, true},
      {"BIOS mode 13h", [](Video& v) { Bios(v, 0x0013); }, true},
      {"VESA mode keeping memory", [](Video& v) { Bios(v, 0x4F02, 0x8101); }, true},
      {"memory read", [](Video& v) { std::as_const(v).memory(); }, false},
      {"window read", [](Video& v) { std::as_const(v).window(); }, false},
      {"sixteen colours read", [](Video& v) { std::as_const(v).sixteenColour(); }, false},
      {"bank", [](Video& v) { v.SetWindowBank(2); }, false},
      {"BIOS bank", [](Video& v) { Bios(v, 0x4F05, 0, 3); }, false},
      {"DAC",
       [](Video& v) {
         v.dac().SetEntry(1, {1, 2, 3});
       },
       false},
  };
  for (const Case& c : cases) {
    Video video;
    // Only the change from this count matters, so each case gets a new card and no starting value
    // is assumed.
    const uint64_t before = video.pixelGeneration();
    c.use(video);
    EXPECT_EQ(video.pixelGeneration() != before, c.moves) << c.name;
  }
}

TEST(Video, TheWindowShowsTheChosenBank) {
  Video video;
  video.SetMode(VideoMode::Vesa640x480x256);
  video.memory()[2 * Video::kBankSize + 7] = 5;
  video.SetWindowBank(2);
  EXPECT_EQ(std::as_const(video).window()[7], 5);
  EXPECT_EQ(std::as_const(video).window().size(), std::size_t{Video::kBankSize});
  video.window()[8] = 6;
  EXPECT_EQ(std::as_const(video).memory()[2 * Video::kBankSize + 8], 6);
}

TEST(TextScreen, PrintsWrapsAndScrolls) {
  TextScreen text;
  text.Clear();
  text.SetColour(14, 4);
  text.Print("AB\r\nC\tD");
  // Colour 14 on background 4 is packed as 4 * 16 + 14 = 4Eh.
  EXPECT_EQ(text.Cell(1, 1), (TextCell{'A', 0x4E}));
  EXPECT_EQ(text.Cell(2, 1).character, 'C');
  // The tab goes from column 2 to the next stop, 8 + 1 = 9.
  EXPECT_EQ(text.Cell(2, 9).character, 'D');
  for (int i = 0; i < 30; ++i) text.Print("\r\nline");
  EXPECT_EQ(text.cursorRow(), TextScreen::kRows);
  EXPECT_EQ(text.Cell(1, 1).character, 'l');
  text.Locate(25, 80);
  text.Print("XY");  // the last cell is written, then the screen scrolls
  // The scroll carried the X from row 25 up to row 24.
  EXPECT_EQ(text.Cell(24, 80).character, 'X');
  EXPECT_EQ(text.Cell(25, 1).character, 'Y');
}

}  // namespace
}  // namespace verox
