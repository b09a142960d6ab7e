/*
 * Pins down which row bands ScreenChange reports between two looks at a machine's screen. Pixel
 * rows are compared only after writable memory was handed out, the driver's cursor is followed
 * apart from that, and a new palette, mode or text reports the full height. Each look also sets
 * the state the next one is measured against, so the order of looks and changes within a test
 * matters.
 */
#include "frontend/screen_change.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/machine.h"

namespace verox {
namespace {

using Bands = std::vector<RowBand>;

// Set-up uses up the first look, so each test starts from a settled 640 x 480 VESA screen where
// the next look reports only what the test did.
class ScreenChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    machine_.video().SetMode(VideoMode::Vesa640x480x256);
    // The first look always counts as a change of everything.
    ASSERT_EQ(Look(), (Bands{{0, 480}}));
    ASSERT_EQ(Look(), Bands{});
  }

  Bands Look() { return change_.Update(machine_); }

  void ShowCursor() {
    Registers regs;
    regs.ax = 1;
    machine_.Interrupt(0x33, regs);
  }
  // Memory is taken anew for each write, and that hand-out is what makes the next look compare
  // rows.
  void Put(int row, int column, uint8_t colour) {
    machine_.video().memory()[static_cast<size_t>(row) * 640 + column] = colour;
  }

  Machine machine_{std::filesystem::temp_directory_path(), Clock::Virtual()};
  ScreenChange change_;
};

TEST_F(ScreenChangeTest, GivesTheRowsOfPixelsWrittenToVideoMemory) {
  Put(479, 639, 9);
  EXPECT_EQ(Look(), (Bands{{479, 1}}));
  EXPECT_EQ(Look(), Bands{});
  Put(0, 0, 1);
  Put(5, 10, 1);  // within a few rows: one band
  Put(200, 3, 1);
  Put(203, 600, 1);
  // Rows 0 and 5 join into six rows from 0, rows 200 and 203 into four from 200. The columns play
  // no part.
  EXPECT_EQ(Look(), (Bands{{0, 6}, {200, 4}}));
  Put(100, 0, 1);
  Put(100 + 9 + 1, 0, 1);  // too far apart to join
  EXPECT_EQ(Look(), (Bands{{100, 1}, {110, 1}}));
}

TEST_F(ScreenChangeTest, AByteWrittenOverWithTheSameValueIsNoChange) {
  Put(42, 7, 0);
  EXPECT_EQ(Look(), Bands{});
}

// Rows are compared only once writable pixel memory was handed out since the last look: a
// byte changed behind the video's back, through a span kept from before the look (which
// no writer does), stays unseen until the next hand-out.
TEST_F(ScreenChangeTest, RowsAreComparedOnlyAfterPixelMemoryWasHandedOut) {
  const auto kept = machine_.video().memory();
  EXPECT_EQ(Look(), Bands{});
  // Written through the old span, so no new hand-out tells the look about it.
  kept[640 * 30] = 7;
  EXPECT_EQ(Look(), Bands{}) << "the rows were compared though no pixel memory was handed out";
  // The result is dropped on purpose: the call alone counts as a hand-out.
  machine_.video().memory();
  EXPECT_EQ(Look(), (Bands{{30, 1}}));
  EXPECT_EQ(Look(), Bands{});
}

TEST_F(ScreenChangeTest, TheDriverCursorMovesAreSeenWhileTheRowsAreNotCompared) {
  machine_.video().SetMode(VideoMode::Vga640x480x16);
  Look();
  machine_.mouse().HostMoveTo(10, 10);
  ShowCursor();
  EXPECT_EQ(Look(), (Bands{{10, 16}}));
  const auto kept = machine_.video().sixteenColour();
  EXPECT_EQ(Look(), Bands{});
  // This pixel must stay unseen while the cursor's move is reported, which shows that following
  // the cursor does not set off a comparison of the rows.
  kept[640 * 300] = 3;
  machine_.mouse().HostMoveTo(10, 200);
  EXPECT_EQ(Look(), (Bands{{10, 16}, {200, 16}}));
  machine_.video().sixteenColour();
  EXPECT_EQ(Look(), (Bands{{300, 1}}));
}

TEST_F(ScreenChangeTest, IgnoresMemoryBeyondTheScreen) {
  // The first byte past the 640 x 480 shown ones. The hand-out makes the look compare, yet there
  // is no row to report.
  machine_.video().memory()[Video::kScreenBytes] = 9;
  EXPECT_EQ(Look(), Bands{});
}

TEST_F(ScreenChangeTest, APaletteOrModeChangeIsAChangeOfEverything) {
  machine_.video().dac().SetEntry(3, {1, 2, 3});
  EXPECT_EQ(Look(), (Bands{{0, 480}}));
  machine_.video().SetMode(VideoMode::Vga320x200x256);
  EXPECT_EQ(Look(), (Bands{{0, 200}}));
  machine_.video().memory()[320 * 150 + 319] = 4;
  EXPECT_EQ(Look(), (Bands{{150, 1}}));
  machine_.video().SetMode(VideoMode::Text80x25);
  EXPECT_EQ(Look(), (Bands{{0, 400}}));
  // A single character reports all 400 rows, as text changes are not narrowed down to rows.
  machine_.video().text().Print("A");
  EXPECT_EQ(Look(), (Bands{{0, 400}}));
  EXPECT_EQ(Look(), Bands{});
}

TEST_F(ScreenChangeTest, SeesTheSixteenColourScreen) {
  machine_.video().SetMode(VideoMode::Vga640x480x16);
  Look();
  machine_.video().sixteenColour()[640 * 300 + 1] = 4;
  EXPECT_EQ(Look(), (Bands{{300, 1}}));
}

TEST_F(ScreenChangeTest, TheDriverCursorChangesTheRowsItLeavesAndEnters) {
  machine_.video().SetMode(VideoMode::Vga640x480x16);
  Look();
  machine_.mouse().HostMoveTo(10, 10);
  EXPECT_EQ(Look(), Bands{}) << "a hidden cursor draws nothing";
  ShowCursor();
  EXPECT_EQ(Look(), (Bands{{10, 16}}));
  // A sideways move leaves and enters the same rows, so they come as one band.
  machine_.mouse().HostMoveTo(11, 10);
  EXPECT_EQ(Look(), (Bands{{10, 16}}));
  machine_.mouse().HostMoveTo(300, 400);
  EXPECT_EQ(Look(), (Bands{{10, 16}, {400, 16}}));
  machine_.mouse().HostMoveTo(300, 479);
  machine_.video().sixteenColour()[640 * 100] = 5;
  // Pixel and cursor rows come in one rising list. From row 479 only one of the cursor's 16 rows
  // fits in the frame.
  EXPECT_EQ(Look(), (Bands{{100, 1}, {400, 16}, {479, 1}})) << "cut at the bottom of the frame";
  EXPECT_EQ(Look(), Bands{});
  machine_.video().SetMode(VideoMode::Vesa640x480x256);
  Look();
  machine_.mouse().HostMoveTo(20, 20);
  EXPECT_EQ(Look(), Bands{}) << "in the VESA mode the shell draws its own cursor";
}

}  // namespace
}  // namespace verox
