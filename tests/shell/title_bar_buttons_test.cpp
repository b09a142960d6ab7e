// The title-bar buttons of every frame style: a click anywhere inside a button as its style
// draws it (the rectangles here are those of the frame drawings, written out by hand) has
// the button's effect.

#include <gtest/gtest.h>

#include "screen/palette.h"
#include "screen/windows.h"
#include "shell/per_cycle_events.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

enum class Effect { Closes, Minimises, Moves };

// A drawn button, relative to the window: x from its left edge X or its right edge R, y
// from its top edge T.
struct Drawn {
  Effect effect;
  bool fromRight;
  int x1, x2, y1, y2;
};

// Styles 1 to 4, 6 and 7: three 11 x 11 boxes at the right end.
const std::vector<Drawn> kRightEnd = {{Effect::Closes, true, -10, 0, -10, 0},
                                      {Effect::Moves, true, -30, -20, -10, 0},
                                      {Effect::Minimises, true, -50, -40, -10, 0}};
// Plex: the cross and the box with its triangle, as their pixels lie.
const std::vector<Drawn> kPlex = {{Effect::Closes, true, -25, -13, -2, 9},
                                  {Effect::Minimises, false, 13, 23, -1, 6}};
// MacOS X: three 14 x 14 round buttons from x + 5, 16 pixels apart.
const std::vector<Drawn> kMacOsX = {{Effect::Closes, false, 5, 18, -11, 2},
                                    {Effect::Minimises, false, 21, 34, -11, 2},
                                    {Effect::Moves, false, 37, 50, -11, 2}};

const std::vector<Drawn>& ButtonsOfStyle(int style) {
  if (style == kThemePlex) return kPlex;
  if (style == kThemeMacOsX) return kMacOsX;
  return kRightEnd;
}

class TitleBarButtons : public testing::ShellTest {
 protected:
  // A message window at (100, 100), 300 wide, current and in front.
  int Open(int style) {
    ClearWindowsAndControls(shell.state);
    shell.state.currentWindow = 0;
    shell.state.dragState = DragPhase::Idle;
    shell.state.themeStyle = static_cast<int16_t>(style);
    OpenWindow(shell, {.kind = kKindMessage, .x = 100, .y = 100, .width = 300, .height = 150});
    return shell.state.currentWindow;
  }
  void ClickAt(int x, int y) {
    shell.state.mouseX = static_cast<int16_t>(x);
    shell.state.mouseY = static_cast<int16_t>(y);
    ++shell.state.leftPress.count;  // a press after the window opened
    shell.state.clickState.left = true;
    HandleTitleBarButtons(shell);
    shell.state.clickState.left = false;
  }
  bool HasHappened(Effect effect, int w) const {
    const SharedState& st = shell.state;
    switch (effect) {
      case Effect::Closes:
        return st.windows.kind[w] == kKindFree;
      case Effect::Minimises:
        return st.windows.shown[w] == kMinimised;
      case Effect::Moves:
        return st.dragState == DragPhase::Dragging && st.dragWindow == w;
    }
    return false;
  }
};

TEST_F(TitleBarButtons, AClickInsideADrawnButtonHasItsEffectInEveryStyle) {
  for (int style = 1; style <= 8; ++style) {
    for (const Drawn& drawn : ButtonsOfStyle(style)) {
      int w = Open(style);
      const WindowTable& t = shell.state.windows;
      const int base = drawn.fromRight ? t.x[w] + t.width[w] : t.x[w];
      const int top = t.y[w] + t.height[w];
      const int x1 = base + drawn.x1, x2 = base + drawn.x2;
      const int y1 = top + drawn.y1, y2 = top + drawn.y2;
      const std::pair<int, int> points[] = {
          {(x1 + x2) / 2, (y1 + y2) / 2}, {x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}};
      for (const auto& [x, y] : points) {
        w = Open(style);
        ClickAt(x, y);
        EXPECT_TRUE(HasHappened(drawn.effect, w))
            << "style " << style << ", button " << static_cast<int>(drawn.effect) << " at " << x
            << "," << y;
      }
    }
  }
}

TEST_F(TitleBarButtons, AClickBesideTheButtonsHasNoEffect) {
  for (int style = 1; style <= 8; ++style) {
    const int w = Open(style);
    const WindowTable& t = shell.state.windows;
    // The middle of the title bar, away from every button.
    ClickAt(t.x[w] + t.width[w] / 2 - 60, t.y[w] + t.height[w] - 3);
    EXPECT_EQ(t.kind[w], kKindMessage) << style;
    EXPECT_EQ(t.shown[w], kOpen) << style;
    EXPECT_EQ(shell.state.dragState, DragPhase::Idle) << style;
  }
}

}  // namespace
}  // namespace verox
