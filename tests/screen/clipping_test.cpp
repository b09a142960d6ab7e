/*
 * Checks that drawing for a window reaches only the part of it that no window in front covers.
 * VisiblePartOf works out that part from the window table, the stacking order and the theme, and
 * ScreenClipScope applies it to the drawing primitives until the scope ends. Most tests flood the
 * whole screen under such a clip and then read single pixels, so the colours map the visible part.
 * The cursor is the exception that ignores the clip.
 */
#include "screen/clipping.h"

#include <gtest/gtest.h>

#include <functional>

#include "screen/cursor.h"
#include "screen/primitives.h"
#include "screen/text.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

// Window 3 lies behind window 5, which covers x 150-200 and y 150-180 of it (both edges
// included); window 1, behind both, lies under window 3's left half.
class VisiblePart : public testing::ShellTest {
 protected:
  // BringToFront runs from the rearmost window to the front one, so the last call leaves window 5
  // on top of 3 and 3 on top of 1.
  VisiblePart() {
    Place(3, 100, 100, 200, 100);
    Place(5, 150, 150, 50, 30);
    Place(1, 50, 50, 150, 150);
    for (const int w : {1, 3, 5}) BringToFront(shell.state, w);
  }
  // Makes the slot an open window. Its far edges are x + width and y + height and belong to it:
  // window 3 spans x 100-300 and y 100-200.
  void Place(int w, int x, int y, int width, int height) {
    WindowTable& t = shell.state.windows;
    t.kind[w] = kKindScriptWindow;
    t.shown[w] = kOpen;
    t.x[w] = static_cast<int16_t>(x);
    t.y[w] = static_cast<int16_t>(y);
    t.width[w] = static_cast<int16_t>(width);
    t.height[w] = static_cast<int16_t>(height);
  }
  // Asks for the full screen, so a pixel left unchanged was held back by the clip. The scope ends
  // on return, and later fills in the test are unclipped again.
  void FillVisible(int w, int colour) {
    const ScreenClipScope visible(shell, VisiblePartOf(shell, w));
    FillRect(shell, 1, 1, 640, 480, colour);
  }
};

TEST_F(VisiblePart, AWindowInFrontIsLeftOutEdgesIncludedAndTheWindowKeepsToItsOwnRectangle) {
  shell.state.themeStyle = 7;  // Simple: a frame inside the rectangle
  FillVisible(3, 9);
  struct Case {
    int x, y, colour;
  } const cases[] = {
      {149, 160, 9}, {150, 160, 0}, {200, 160, 0}, {201, 160, 9},  // across window 5
      {160, 149, 9}, {160, 150, 0}, {160, 180, 0}, {160, 181, 9},
      {100, 100, 9}, {300, 200, 9}, {99, 120, 0},  {301, 120, 0},  // window 3's own edges
      {120, 99, 0},  {120, 201, 0}, {60, 60, 0},                   // outside window 3
  };
  for (const Case& c : cases) EXPECT_EQ(Pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(VisiblePart, AFrameDrawnAboveTheTopEdgeCoversToo) {
  for (const auto& [style, reach] : {std::pair{5, 11}, {8, 3}, {6, 0}}) {  // Plex, MacOS X, DC
    shell.state.themeStyle = static_cast<int16_t>(style);
    // Each style starts from colour 0, so a 9 can only come from its own fill.
    FillRect(shell, 1, 1, 640, 480, 0);
    FillVisible(3, 9);
    EXPECT_EQ(Pixel(160, 180 + reach), 0) << "style " << style;
    EXPECT_EQ(Pixel(160, 181 + reach), 9) << "style " << style;
  }
}

TEST_F(VisiblePart, OnlyOpenWindowsInFrontCoverAndTheCurrentWindowIsInFrontOfAll) {
  // The fills in this test build on each other without clearing; a pixel keeps the colour of the
  // last fill that reached it.
  FillVisible(5, 4);  // the front window: nothing covers it, whatever lies behind
  EXPECT_EQ(Pixel(150, 150), 4);
  EXPECT_EQ(Pixel(200, 180), 4);
  shell.state.windows.shown[5] = kMinimised;
  FillVisible(3, 9);
  EXPECT_EQ(Pixel(160, 160), 9) << "a minimised window covers nothing";
  shell.state.windows.shown[5] = kOpen;
  // Window 1 ends at 50 + 150 = 200 both ways, so (199,199) is now hidden from window 3 and keeps
  // its 9, while x 201 is free.
  shell.state.currentWindow = 1;  // current, though behind in zOrder
  FillVisible(3, 2);
  EXPECT_EQ(Pixel(199, 199), 9) << "window 1 is drawn last, over window 3";
  EXPECT_EQ(Pixel(201, 120), 2);
  FillVisible(1, 7);
  EXPECT_EQ(Pixel(160, 160), 7) << "nothing covers the current window, not even window 5";
  EXPECT_EQ(Pixel(199, 199), 7);
}

TEST_F(VisiblePart, TheDesktopLiesBehindEveryOpenWindow) {
  FillVisible(0, 6);
  EXPECT_EQ(Pixel(1, 1), 6);
  EXPECT_EQ(Pixel(640, 480), 6);
  EXPECT_EQ(Pixel(49, 120), 6);
  // In turn: window 1's corner, a point in windows 1 and 3, window 3's far corner, and a point in
  // all three.
  for (const auto& [x, y] : {std::pair{50, 50}, {120, 120}, {300, 200}, {160, 160}}) {
    EXPECT_EQ(Pixel(x, y), 0) << x << "," << y;
  }
}

// Every primitive that puts pixels keeps to the clip: each draws a stretch across the left
// edge of window 5 into window 3.
TEST_F(VisiblePart, EveryPrimitiveKeepsToTheClip) {
  const std::pair<const char*, std::function<void()>> kinds[] = {
      {"PutPixel",
       [&] {
         for (int x = 140; x <= 160; ++x) PutPixel(shell, x, 160, 9);
       }},
      {"PutRow", [&] { PutRow(shell, 140, 160, std::string(21, '\x09'), false); }},
      {"PutRow transparent", [&] { PutRow(shell, 140, 160, std::string(21, '\x09'), true); }},
      {"PutBits",
       [&] {
         // The two groups of eight pixels meet at the edge: 142-149 shows in full and 150-157 is
         // cut away.
         PutBits(shell, 142, 160, 0xFF, 8, 9, 9);
         PutBits(shell, 150, 160, 0xFF, 8, 9, 9);
       }},
      {"FillRect", [&] { FillRect(shell, 140, 160, 160, 160, 9); }},
  };
  for (const auto& [name, draw] : kinds) {
    // The unclipped draw at the end of the previous round left 9 at x 150, which would fail the
    // clipped check here.
    FillRect(shell, 1, 1, 640, 480, 0);
    {
      const ScreenClipScope visible(shell, VisiblePartOf(shell, 3));
      draw();
    }
    EXPECT_EQ(Pixel(149, 160), 9) << name;
    EXPECT_EQ(Pixel(150, 160), 0) << name;
    EXPECT_EQ(Pixel(155, 160), 0) << name;
    // Reaching x 150 now proves that the clip, not the primitive's own range, kept it out before.
    draw();  // the clip ended with its scope
    EXPECT_EQ(Pixel(150, 160), 9) << name;
  }
}

TEST_F(VisiblePart, TextIsCutAtTheWindowInFrontAndTheCursorIsDrawnOverEverything) {
  FillRect(shell, 1, 1, 640, 480, 3);
  {
    const ScreenClipScope visible(shell, VisiblePartOf(shell, 3));
    DrawTextAt(shell, 110, 150, std::string(10, '\xDB'), 14, 3);  // full blocks, x 110-189
  }
  // Five blocks of 8 pixels end at 110 + 40 - 1 = 149, so the sixth character is the first one
  // hidden.
  EXPECT_EQ(Pixel(149, 155), 14);
  EXPECT_EQ(Pixel(150, 155), 3);
  EXPECT_EQ(Pixel(189, 155), 3);

  shell.state.cursorImage = std::string(256, '\x0F');
  shell.state.sys(sysCursorMode) = kCursorToShow;
  shell.state.mouseX = 160;
  shell.state.mouseY = 170;
  {
    // A clip that is on but has no rectangles lets no pixel through, so whatever appears here has
    // passed around it. Hiding also happens inside the scope, because putting the background back
    // must ignore the clip too.
    const ScreenClipScope nowhere(shell, {.on = true, .rects = {}});
    UpdateCursor(shell);
    EXPECT_EQ(Pixel(160, 170), 15) << "the cursor is drawn under a clip";
    HideCursor(shell);
  }
  EXPECT_EQ(Pixel(160, 170), 3) << "and what lay under it is put back";
}

}  // namespace
}  // namespace verox
