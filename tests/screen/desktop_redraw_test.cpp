#include "screen/desktop_redraw.h"

#include <gtest/gtest.h>

#include <vector>

#include "screen/palette.h"
#include "screen/primitives.h"
#include "screen/text.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

constexpr int kBackground = 3;
constexpr int kFace = 7;  // the grey face of themes other than Plex and MacOS X
constexpr int kDark = 0;
constexpr int kLight = 15;

class MinimisedList : public testing::ShellTest {
 protected:
  MinimisedList() {
    shell.state.themeStyle = kThemeSimple;
    shell.state.sys(sysMinimisedList) = 1;
    FillRect(shell, 1, 1, 640, 480, kBackground);
  }
  void Window(int slot, int kind, int shown) {
    WindowTable& t = shell.state.windows;
    t.kind[slot] = static_cast<int16_t>(kind);
    t.shown[slot] = static_cast<int16_t>(shown);
    t.x[slot] = 10;
    t.y[slot] = 10;
    t.width[slot] = 40;
    t.height[slot] = 40;
  }
  // The pixels of lines y1 to y2 between x1 and x2, line by line.
  std::vector<uint8_t> Block(int x1, int y1, int x2, int y2) const {
    std::vector<uint8_t> pixels;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) pixels.push_back(Pixel(x, y));
    }
    return pixels;
  }
};

TEST_F(MinimisedList, WithoutMinimisedWindowsItIsA140By4FaceAt500And425) {
  Window(1, kKindMessage, kOpen);  // open windows are not listed
  RedrawDesktop(shell);
  for (int x = 500; x <= 640; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(Pixel(x, 425), x == 500 ? kLight : kDark);  // the bottom line, then the left
    EXPECT_EQ(Pixel(x, 429), kLight);
    for (int y = 426; y <= 428; ++y) {
      EXPECT_EQ(Pixel(x, y), x == 500 ? kLight : x == 640 ? kDark : kFace) << y;
    }
    // Below it, and above it left of the corner button at 630.
    EXPECT_EQ(Pixel(x, 424), kBackground);
    if (x < 630) {
      EXPECT_EQ(Pixel(x, 430), kBackground);
    }
  }
  for (int y = 424; y <= 430; ++y) EXPECT_EQ(Pixel(499, y), kBackground) << y;
}

TEST_F(MinimisedList, GrowsDownwardsBy16LinesAWindowWithItsTitlesInSlotOrder) {
  Window(5, kKindWindowManager, kMinimised);
  Window(2, kKindMessage, kMinimised);
  Window(3, kKindMessage, kOpen);
  Window(4, kKindFree, kMinimised);  // a free slot is no window
  RedrawDesktop(shell);
  const std::vector<uint8_t> drawn = Block(490, 380, 629, 440);

  // The same worked out by hand for n = 2: the face (500, 393) 140 x 36, the
  // k-th title at (500, 427 - 16k) in white on no background.
  FillRect(shell, 1, 1, 640, 480, kBackground);
  FillRect(shell, 500, 393, 640, 429, kFace);
  FillRect(shell, 500, 393, 640, 393, kDark);
  FillRect(shell, 640, 393, 640, 429, kDark);
  FillRect(shell, 500, 393, 500, 429, kLight);
  FillRect(shell, 500, 429, 640, 429, kLight);
  DrawTextAt(shell, 500, 411, "PopUp-Window", kLight, kNoColour);
  DrawTextAt(shell, 500, 395, "Window-Manager", kLight, kNoColour);
  EXPECT_EQ(drawn, Block(490, 380, 629, 440));
}

}  // namespace
}  // namespace verox
