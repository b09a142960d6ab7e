/*
 * Checks how windows are opened, placed, drawn and closed on the shared shell state, and what
 * frame sizes several themes give. A test opens a window through Open, gets a slot number back and
 * reads the outcome from the window table at that index. Opening also moves the current window and
 * the front of the z-order, and closing can clear selection and focus, so those are checked beside
 * the table. The expected numbers depend on the theme, which the constructor sets before a test
 * body runs; a test that needs another one sets it before it opens or measures.
 */
#include "screen/windows.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "screen/palette.h"
#include "screen/window_frame.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

class Windows : public testing::ShellTest {
 protected:
  Windows() {
    // In this theme a requested height of 100 becomes 112. The heights in the placement test count
    // on that, so the theme must stand before the first Open.
    shell.state.themeStyle = kThemeSimple;
    RecreateUserTables(shell.state, 4);
  }
  // The slot comes from the last-window value in the state, not from OpenWindow. With a full table
  // that value stays at the last window opened, so the number alone does not prove that a new
  // window exists. refA ties the window to its task (script windows) or its folder (folder
  // windows).
  int Open(int kind, int x, int y, int width, int height, float refA = 0) {
    OpenWindow(shell, {.kind = static_cast<int16_t>(kind),
                       .x = x,
                       .y = y,
                       .width = width,
                       .height = height,
                       .refA = {static_cast<float>(refA)}});
    return static_cast<int>(shell.state.sys(sysLastWindow));
  }
  const WindowTable& t() const { return shell.state.windows; }
};

TEST_F(Windows, PlacementFollowsTheDefaultsAndTheScreenEdges) {
  shell.state.mouseX = 200;
  shell.state.mouseY = 150;
  struct Case {
    int x, y, width, height;
    int wantX, wantY, wantWidth, wantHeight;
  };
  // The limits are 640 by 480. Width 600 leaves 640 - 600 = 40 for x; height 100 grows to 112 and
  // leaves 480 - 112 = 368 for y.
  const Case cases[] = {
      {0, 0, 0, 0, 197, 147, 300, 212},        // defaults: pointer less 3, 300 x 200 + title bar
      {100, 50, 600, 100, 40, 50, 600, 112},   // pushed left to fit
      {500, 10, 300, 100, 340, 10, 300, 112},  // the edge case of x 500, width 300
      {10, 400, 100, 100, 10, 368, 100, 112},  // pushed down below the top
      {-28, -5, 200, 100, 1, 1, 200, 112},     // pushed in from the left and the bottom
      {50, 50, 700, 500, 1, 1, 639, 479},      // larger than the screen: made to fit
  };
  for (const Case& c : cases) {
    const int w = Open(kKindMessage, c.x, c.y, c.width, c.height);
    EXPECT_EQ(t().x[w], c.wantX);
    EXPECT_EQ(t().y[w], c.wantY);
    EXPECT_EQ(t().width[w], c.wantWidth);
    EXPECT_EQ(t().height[w], c.wantHeight);
    EXPECT_EQ(shell.state.currentWindow, w);
    EXPECT_EQ(shell.state.zOrder[1], w);
  }
}

TEST_F(Windows, InThePlexFrameAWindowOpensWithItsTitleStripBelowTheTop) {
  shell.state.themeStyle = kThemePlex;
  // The strip reaches 11 pixels above the window's top.
  int w = Open(kKindMessage, 10, 400, 100, 100);
  // The bottom limit moves up by the strip, 480 - 11 = 469; the oversized window below ends there
  // too, 1 + 468.
  EXPECT_EQ(t().y[w] + t().height[w], 469);
  w = Open(kKindMessage, 10, 10, 100, 600);
  EXPECT_EQ(t().y[w], 1);
  EXPECT_EQ(t().height[w], 468);
}

TEST_F(Windows, TheSystemMenuHasItsFixedPlace) {
  // The requested place and size are ignored. Both variants end at the right edge: 500 + 140 and
  // 340 + 300 are 640.
  int w = Open(kKindSystemMenu, 10, 10, 50, 50);
  EXPECT_EQ(t().x[w], 500);
  EXPECT_EQ(t().y[w], 315);
  EXPECT_EQ(t().width[w], 140);
  EXPECT_EQ(t().height[w], 165);
  shell.state.sys(sysQuickstart) = 1;
  w = Open(kKindSystemMenu, 10, 10, 50, 50);
  EXPECT_EQ(t().x[w], 340);
  EXPECT_EQ(t().width[w], 300);
}

TEST_F(Windows, ASeventeenthWindowOpensNothingButActivatesTheLastOneAgain) {
  for (int i = 1; i <= 16; ++i) ASSERT_EQ(Open(kKindMessage, 10 * i, 10, 100, 100), i);
  shell.state.systemStrings[strIconMenuEntries] = "entries";
  shell.state.sys(sysImageDraw) = 1;
  // Makes another window current first; otherwise 16 would still be current and the check below
  // could not tell a renewed activation from no action.
  ActivateWindow(shell, 3);
  EXPECT_EQ(Open(kKindFolder, 1, 1, 1, 1), 16);
  EXPECT_EQ(shell.state.currentWindow, 16);
  EXPECT_EQ(t().kind[16], kKindMessage);
  EXPECT_EQ(shell.state.systemStrings[strIconMenuEntries], "");
  EXPECT_EQ(shell.state.sys(sysImageDraw), 0);
}

TEST_F(Windows, ClosingAScriptWindowClosesItsTasksOtherWindowsOnly) {
  const int a = Open(kKindScriptWindow, 10, 10, 100, 100, 2);
  const int other = Open(kKindScriptWindow, 50, 50, 100, 100, 3);
  const int b = Open(kKindScriptWindow, 90, 90, 100, 100, 2);
  CloseWindow(shell, a);
  EXPECT_EQ(t().kind[a], kKindFree);
  EXPECT_EQ(t().kind[b], kKindFree);
  EXPECT_EQ(t().kind[other], kKindScriptWindow);
  EXPECT_EQ(shell.state.sys(sysCloseRequest), 0);
  // No window becomes current by itself, although the one of task 3 is still open.
  EXPECT_EQ(shell.state.currentWindow, 0);
}

TEST_F(Windows, ClosingAFolderWindowClearsTheSelectionOfAnIconInside) {
  // Folder 1 matches the refA of the window opened below; that link is what makes the icon count
  // as inside it.
  shell.state.icons[2].folder = 1;
  shell.state.selectedIcon = 2;
  const int w = Open(kKindFolder, 10, 10, 100, 100, 1);
  AddControl(shell.state, {kControlButton, 1, 1, 5, 5, static_cast<int16_t>(w), 1, 0});
  shell.state.focusControl = 1;
  CloseWindow(shell, w);
  EXPECT_EQ(shell.state.selectedIcon, 0);
  EXPECT_EQ(FindControl(shell.state, w, 1), 0);
  EXPECT_EQ(shell.state.focusControl, 0);
}

TEST_F(Windows, AWindowIsDrawnAndClosedThroughTheEntryOfItsKind) {
  std::vector<int> drawn;
  std::vector<std::pair<int, float>> closed;  // the window, and system value 9 then
  for (const int kind : {kKindScriptWindow, kKindFolder}) {
    shell.windowKinds[kind].drawContent = [&](Shell&, int w) { drawn.push_back(w); };
    // kind is captured by value because the handler runs after the loop variable is gone.
    shell.windowKinds[kind].onClose = [&closed, kind](Shell& s, int w) {
      EXPECT_EQ(s.state.windows.kind[w], kind);  // the slot still holds the window
      closed.emplace_back(w, s.state.sys(sysCloseRequest));
    };
  }
  const int folder = Open(kKindFolder, 10, 10, 100, 100, 1);
  const int a = Open(kKindScriptWindow, 30, 30, 100, 100, 2);
  const int b = Open(kKindScriptWindow, 50, 50, 100, 100, 2);
  // One entry per Open, in order: opening a window draws its own content and does not draw the
  // earlier ones again.
  EXPECT_EQ(drawn, (std::vector<int>{folder, a, b}));
  CloseWindow(shell, folder);
  EXPECT_EQ(closed, (std::vector<std::pair<int, float>>{{folder, 0}}));
  // What a close takes along is the kind's affair: the screen closes the one window.
  closed.clear();
  // The replaced handler closes nothing else, so b survives here, though it shares task 2 with a.
  CloseWindow(shell, a);
  EXPECT_EQ(closed, (std::vector<std::pair<int, float>>{{a, 0}}));
  EXPECT_EQ(shell.state.windows.kind[a], kKindFree);
  EXPECT_EQ(shell.state.windows.kind[b], kKindScriptWindow);
}

TEST_F(Windows, FrameMetricsFollowTheTheme) {
  struct Case {
    int theme, title, border, allowance;
  };
  const Case cases[] = {{1, 15, 8, 22}, {2, 21, 4, 12}, {5, 7, 6, 0}, {8, 7, 6, 12}, {9, 0, 0, 0}};
  for (const Case& c : cases) {
    shell.state.themeStyle = static_cast<int16_t>(c.theme);
    EXPECT_EQ(TitleBarHeight(shell), c.title);
    EXPECT_EQ(BorderWidth(shell), c.border);
    EXPECT_EQ(OpenHeightAllowance(shell), c.allowance);
  }
}

}  // namespace
}  // namespace verox
