#include "screen/cursor.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/machine.h"
#include "screen/primitives.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

class Cursor : public testing::ShellTest {
 protected:
  Cursor() {
    // A cursor whose bottom-left pixel is transparent and the rest colour 15, with a
    // colour-7 pixel at the top left.
    std::string image(256, '\x0F');
    image[0] = 16;
    image[15 * 16] = 7;
    shell.state.cursorImage = image;
    FillRect(shell, 1, 1, 640, 480, 3);
  }
  void SetMode(int mode) { shell.state.sys(sysCursorMode) = static_cast<float>(mode); }
  int Mode() const { return static_cast<int>(shell.state.sys(sysCursorMode)); }
  void MoveTo(int x, int y) {
    shell.state.mouseX = static_cast<int16_t>(x);
    shell.state.mouseY = static_cast<int16_t>(y);
  }
};

TEST_F(Cursor, DriverModeOnlyTalksToTheDriver) {
  SetMode(kCursorDriver);
  MoveTo(100, 200);
  ShowCursor(shell);
  EXPECT_TRUE(machine.mouse().cursorShown());
  HideCursor(shell);
  EXPECT_FALSE(machine.mouse().cursorShown());
  EXPECT_TRUE(shell.state.cursor.background.empty());
  EXPECT_EQ(Mode(), kCursorDriver);
  const auto memory = machine.video().memory();
  EXPECT_EQ(std::count(memory.begin(), memory.end(), 3), 640 * 480) << "the screen is untouched";
}

TEST_F(Cursor, DrawsThePictureWithItsTopLeftAtThePointer) {
  SetMode(kCursorShown);
  MoveTo(100, 200);
  UpdateCursor(shell);
  EXPECT_EQ(Pixel(100, 200), 7);   // row 15, the top row
  EXPECT_EQ(Pixel(115, 185), 15);  // row 0, the bottom row
  EXPECT_EQ(Pixel(100, 185), 3);   // transparent: the screen shows through
  EXPECT_EQ(Pixel(116, 200), 3);
  EXPECT_EQ(shell.state.cursor.lastX, 100);
  MoveTo(300, 300);
  UpdateCursor(shell);
  EXPECT_EQ(Pixel(100, 200), 3);  // the old place is put back
  EXPECT_EQ(Pixel(300, 300), 7);
}

TEST_F(Cursor, HidingTwicePutsTheBackgroundBackOnce) {
  SetMode(kCursorShown);
  MoveTo(50, 50);
  UpdateCursor(shell);
  HideCursor(shell);
  EXPECT_EQ(Mode(), kCursorHidden);
  EXPECT_EQ(Pixel(50, 50), 3);
  PutPixel(shell, 50, 50, 9);  // drawn while the cursor is hidden
  HideCursor(shell);
  EXPECT_EQ(Pixel(50, 50), 9);
}

TEST_F(Cursor, AStepInsideALongerDrawingKeepsWhatWasDrawnAfterIt) {
  // A window's content is drawn with the cursor hidden; a bevel inside it hides and shows
  // the cursor again (mode 3, not yet on the screen); a text then goes under the pointer,
  // and the next bevel hides the cursor once more.
  MoveTo(50, 50);
  SetMode(kCursorShown);
  UpdateCursor(shell);
  HideCursor(shell);
  HideCursor(shell);
  ShowCursor(shell);
  ASSERT_EQ(Mode(), kCursorToShow);
  PutPixel(shell, 52, 48, 9);
  HideCursor(shell);
  EXPECT_EQ(Pixel(52, 48), 9) << "the cursor was not on the screen: nothing to put back";
  ShowCursor(shell);
  UpdateCursor(shell);
  EXPECT_EQ(Pixel(52, 48), 15);
  MoveTo(300, 300);
  UpdateCursor(shell);
  EXPECT_EQ(Pixel(52, 48), 9) << "the block was taken with the text in it";
}

TEST_F(Cursor, ABackgroundPixelOfColour16IsRestoredAsColour16) {
  PutPixel(shell, 60, 60, 16);
  SetMode(kCursorShown);
  MoveTo(60, 60);
  UpdateCursor(shell);
  EXPECT_EQ(Pixel(60, 60), 7);
  HideCursor(shell);
  EXPECT_EQ(Pixel(60, 60), 16);
}

TEST_F(Cursor, ShowingSavesTheBlockBottomLineFirstAndTheNextUpdateDraws) {
  // Under the pointer at (200, 100) every pixel differs: line 85 + j, column 200 + i
  // holds 16j + i.
  for (int j = 0; j < 16; ++j) {
    for (int i = 0; i < 16; ++i) PutPixel(shell, 200 + i, 85 + j, 16 * j + i);
  }
  std::string block(256, '\0');
  for (int k = 0; k < 256; ++k) block[k] = static_cast<char>(k);
  SetMode(kCursorHidden);
  MoveTo(200, 100);
  ShowCursor(shell);
  EXPECT_EQ(Mode(), kCursorToShow);
  EXPECT_EQ(shell.state.cursor.background, block);
  EXPECT_EQ(Pixel(200, 100), 16 * 15) << "nothing drawn yet";
  UpdateCursor(shell);
  EXPECT_EQ(Mode(), kCursorShown);
  EXPECT_EQ(Pixel(200, 100), 7);
}

TEST_F(Cursor, ADragKeepsTheCursorHidden) {
  SetMode(kCursorHidden);
  shell.state.dragState = DragPhase::Dragging;
  MoveTo(100, 200);
  ShowCursor(shell);
  EXPECT_EQ(Mode(), kCursorHidden);
  EXPECT_TRUE(shell.state.cursor.background.empty());
  UpdateCursor(shell);
  EXPECT_EQ(Pixel(100, 200), 3);
}

TEST_F(Cursor, AnUnmovedPointerIsDrawnAgainOnlyOnRequest) {
  SetMode(kCursorShown);
  MoveTo(100, 200);
  UpdateCursor(shell);
  ASSERT_EQ(Pixel(100, 200), 7);
  PutPixel(shell, 100, 200, 9);  // drawn over the cursor
  UpdateCursor(shell);
  EXPECT_EQ(Pixel(100, 200), 9);
  shell.state.sys(sysCursorRedraw) = 1;
  UpdateCursor(shell);
  EXPECT_EQ(Pixel(100, 200), 7);
  EXPECT_EQ(shell.state.sys(sysCursorRedraw), 0);
}

TEST_F(Cursor, AtTheScreenEdgesOutsidePixelsAreIgnored) {
  SetMode(kCursorShown);
  MoveTo(632, 5);
  UpdateCursor(shell);
  EXPECT_EQ(Pixel(632, 5), 7);
  EXPECT_EQ(Pixel(640, 1), 15);
  MoveTo(320, 240);
  UpdateCursor(shell);
  EXPECT_EQ(Pixel(640, 1), 3);
  EXPECT_EQ(Pixel(632, 5), 3);
}

TEST_F(Cursor, TheColourfulCursorRecoloursWhiteAndLightGrey) {
  shell.state.sys(sysColourCursor) = 1;
  shell.state.sys(sysColourA) = 41;
  shell.state.sys(sysColourB) = 42;
  SetMode(kCursorShown);
  MoveTo(100, 100);
  UpdateCursor(shell);
  EXPECT_EQ(Pixel(100, 100), 41);  // was 7
  EXPECT_EQ(Pixel(101, 100), 42);  // was 15
}

TEST_F(Cursor, TheCursorFileGivesTheImageFromItsFirst258Bytes) {
  std::string file(300, '\0');
  for (std::size_t k = 0; k < file.size(); ++k) file[k] = static_cast<char>(k * 7 % 256);
  root.Write("C/VEROX/DATEN/USER/U0/cursor.cur", file);
  shell.state.cursorImage = "left over";
  LoadCursorImage(shell);
  EXPECT_EQ(shell.state.cursorImage, file.substr(0, 258));
}

}  // namespace
}  // namespace verox
