// The window manager (F11) on the desktop of user 0: its list, its height that follows
// the number of windows, choosing a row and closing the chosen window, Cancel.

#include "system/window_manager.h"

#include <gtest/gtest.h>

#include "base/rounding.h"
#include "desktop/desktop_fixture.h"
#include "screen/frame_style.h"
#include "screen/palette.h"
#include "screen/text.h"
#include "screen/windows.h"

namespace verox {
namespace {

class WindowManagerTest : public testing::DesktopTest {
 protected:
  // Two windows, then the window manager by F11, which opens at the pointer less 3.
  int OpenWithTwoWindows() {
    folder = OpenWindowAt(kKindFolder, 20, 20, 1);
    message = OpenWindowAt(kKindMessage, 200, 30, 0, 200, 100);
    Play("move 320 240\nkey F11");
    return WindowOfKind(kKindWindowManager);
  }
  // The pointer on row k of the window manager, or on one of its buttons.
  std::string RowClick(int manager, int k) const {
    const WindowTable& t = shell.state.windows;
    return "click left " + std::to_string(t.x[manager] + 60) + " " +
           std::to_string(t.y[manager] + t.height[manager] - 20 * k - 12);
  }
  std::string ButtonClick(int manager, int buttonX) const {
    const WindowTable& t = shell.state.windows;
    return "click left " + std::to_string(t.x[manager] + buttonX + 20) + " " +
           std::to_string(t.y[manager] + 20);
  }
  // How many pixels of this colour lie in row k.
  int RowPixels(int manager, int k, int colour) const {
    const WindowTable& t = shell.state.windows;
    const int bottom = t.y[manager] + t.height[manager] - 20 * k - 20;
    int n = 0;
    for (int y = bottom; y <= bottom + 15; ++y) {
      for (int x = t.x[manager] + 10; x < t.x[manager] + t.width[manager]; ++x) {
        n += Pixel(x, y) == colour;
      }
    }
    return n;
  }
  int folder = 0;
  int message = 0;
};

TEST_F(WindowManagerTest, F11OpensTheListOfTheOpenWindowsAsLaidOut) {
  const int manager = OpenWithTwoWindows();
  ASSERT_NE(manager, 0);
  const WindowTable& t = st().windows;
  EXPECT_EQ(st().currentWindow, manager);
  EXPECT_EQ(t.height[manager], 80 + 20 * 3);  // Plex adds nothing for a title bar
  EXPECT_EQ(t.x[manager], 317);
  EXPECT_EQ(t.y[manager], 237);
  EXPECT_EQ(t.width[manager], 300);
  EXPECT_EQ(st().mouseX, t.x[manager] + 50);
  EXPECT_EQ(st().mouseY, t.y[manager] + 50);
  EXPECT_EQ(WindowManagerRow(shell, folder), "Folder:Scripts");
  EXPECT_EQ(WindowManagerRow(shell, message), "PopUp-Window");
  EXPECT_EQ(WindowManagerRow(shell, manager), "Window-Manager");
  // Rows in the text colour; nothing chosen yet, so no row and no button in colour 4.
  for (int k = 1; k <= 3; ++k) {
    EXPECT_GT(RowPixels(manager, k, kDefaultTextColour), 20) << k;
    EXPECT_EQ(RowPixels(manager, k, 4), 0) << k;
  }
  EXPECT_EQ(RowPixels(manager, 4, kDefaultTextColour), 0);
}

TEST_F(WindowManagerTest, RowsAreCutTo35CharactersAndUnlistedKindsAreFenster) {
  RecreateUserTables(st(), 2);
  WindowTable& t = st().windows;
  t.kind[5] = kKindFileManager;
  EXPECT_EQ(WindowManagerRow(shell, 5), "Fenster");
  t.kind[5] = kKindDosWindow;
  t.content[5] = "C:\\VEROX\\PROGRAMS\\SOMETHING\\VERYLONG.EXE /argument";
  EXPECT_EQ(WindowManagerRow(shell, 5), "DOS:C:\\VEROX\\PROGRAMS\\SOMETHING\\VER");
  EXPECT_EQ(WindowManagerRow(shell, 5).size(), 35u);
}

TEST_F(WindowManagerTest, AChosenRowIsDrawnInColour4AndCloseWindowClosesIt) {
  const int manager = OpenWithTwoWindows();
  const int height = st().windows.height[manager];
  Play(RowClick(manager, 2));  // the message window, second in slot order
  EXPECT_EQ(Nearest(st().windows.refA[manager]), message);
  EXPECT_GT(RowPixels(manager, 2, 4), 20);
  EXPECT_EQ(RowPixels(manager, 1, 4), 0);
  Play(ButtonClick(manager, 10), 0);
  EXPECT_EQ(st().windows.kind[message], kKindFree);
  EXPECT_EQ(st().windows.kind[folder], kKindFolder);
  EXPECT_EQ(st().windows.refA[manager], 0);
  // One row less, 20 pixels lower, and still the current window.
  EXPECT_EQ(st().windows.height[manager], height - 20);
  EXPECT_EQ(st().currentWindow, manager);
  Cycles(3);
  EXPECT_EQ(st().windows.height[manager], height - 20);
  EXPECT_EQ(RowPixels(manager, 3, kDefaultTextColour), 0);
}

TEST_F(WindowManagerTest, ARowIsHitFromItsBottomTo15PixelsAboveIt) {
  const int manager = OpenWithTwoWindows();
  const WindowTable& t = st().windows;
  const int top = t.y[manager] + t.height[manager];
  const int x = t.x[manager] + 100;
  const auto clickAt = [&](int y) {
    Play("click left " + std::to_string(x) + " " + std::to_string(y));
    return Nearest(t.refA[manager]);
  };
  EXPECT_EQ(clickAt(top - 40), folder) << "row 1 from top - 40";
  EXPECT_EQ(clickAt(top - 60), message) << "row 2 from top - 60";
  EXPECT_EQ(clickAt(top - 25), folder) << "to top - 25";
  EXPECT_EQ(clickAt(top - 22), folder) << "between the rows: no change";
  EXPECT_EQ(clickAt(top - 45), message) << "row 2 up to top - 45";
  EXPECT_EQ(clickAt(top - 44), message) << "between the rows";
  // Left of x + 10 no row is hit.
  Play("click left " + std::to_string(t.x[manager] + 9) + " " + std::to_string(top - 30));
  EXPECT_EQ(Nearest(t.refA[manager]), message);
}

TEST_F(WindowManagerTest, WithNothingChosenTheCloseButtonsPlaceDoesNothing) {
  const int manager = OpenWithTwoWindows();
  Play(ButtonClick(manager, 10));
  EXPECT_EQ(st().windows.kind[folder], kKindFolder);
  EXPECT_EQ(st().windows.kind[message], kKindMessage);
  EXPECT_EQ(st().windows.kind[manager], kKindWindowManager);
}

TEST_F(WindowManagerTest, AChosenWindowClosedMeanwhileIsNotTakenForAnother) {
  const int manager = OpenWithTwoWindows();
  Play(RowClick(manager, 2));
  ASSERT_EQ(Nearest(st().windows.refA[manager]), message);
  // The message window goes another way while the window manager waits.
  CloseWindow(shell, message);
  ActivateWindow(shell, manager);
  Play(ButtonClick(manager, 10));
  EXPECT_EQ(st().windows.refA[manager], 0);
  EXPECT_EQ(st().windows.kind[folder], kKindFolder);
  EXPECT_EQ(st().windows.kind[manager], kKindWindowManager);
}

TEST_F(WindowManagerTest, ChoosingItselfAndClosingEndsTheWindowManager) {
  const int manager = OpenWithTwoWindows();
  Play(RowClick(manager, 3));
  ASSERT_EQ(Nearest(st().windows.refA[manager]), manager);
  Play(ButtonClick(manager, 10));
  EXPECT_EQ(WindowOfKind(kKindWindowManager), 0);
  EXPECT_EQ(st().windows.kind[folder], kKindFolder);
}

TEST_F(WindowManagerTest, CancelClosesOnlyTheWindowManager) {
  const int manager = OpenWithTwoWindows();
  Play(RowClick(manager, 1));
  Play(ButtonClick(manager, 165));
  EXPECT_EQ(WindowOfKind(kKindWindowManager), 0);
  EXPECT_EQ(st().windows.kind[folder], kKindFolder);
  EXPECT_EQ(st().windows.kind[message], kKindMessage);
}

TEST_F(WindowManagerTest, TheHeightFollowsTheNumberOfWindows) {
  const int manager = OpenWithTwoWindows();
  WindowTable& t = st().windows;
  const int height = t.height[manager];
  t.kind[9] = kKindDigitalClock;  // a window more: the list grows and is drawn again
  t.shown[9] = kOpen;
  Cycles(1);
  EXPECT_EQ(t.height[manager], height + 20);
  EXPECT_GT(RowPixels(manager, 4, kDefaultTextColour), 20);
  t.kind[9] = kKindFree;
  t.shown[9] = kClosed;
  Cycles(1);
  EXPECT_EQ(t.height[manager], height);
}

// In every style, Plex's title strip reaching 11 pixels above the top included.
class WindowManagerStyleTest : public WindowManagerTest,
                               public ::testing::WithParamInterface<int> {};

TEST_P(WindowManagerStyleTest, GrownAtTheTopOfTheScreenItMovesDownAndKeepsItsHeadingInSight) {
  st().themeStyle = static_cast<int16_t>(GetParam());
  const int manager = OpenWithTwoWindows();
  WindowTable& t = st().windows;
  const int top = 480 - CurrentFrameStyle(shell).reachAbove;
  t.y[manager] = static_cast<int16_t>(top - t.height[manager]);
  t.kind[9] = kKindDigitalClock;
  t.shown[9] = kOpen;
  Cycles(1);
  EXPECT_EQ(t.y[manager] + t.height[manager], top);
  EXPECT_GT(RowPixels(manager, 1, kDefaultTextColour), 20) << "the first row is drawn";
  const int headingBottom = t.y[manager] + t.height[manager] - 24;
  int heading = 0;
  for (int y = headingBottom; y <= headingBottom + 10; ++y) {
    for (int x = t.x[manager] + 10; x <= t.x[manager] + 120; ++x) {
      heading += Pixel(x, y) == kDefaultTextColour;
    }
  }
  EXPECT_GT(heading, 40) << "the heading is drawn";
}

INSTANTIATE_TEST_SUITE_P(Styles, WindowManagerStyleTest,
                         ::testing::Values(1, 4, int{kThemePlex}, int{kThemeMacOsX}));

TEST_F(WindowManagerTest, OtherFramesLoseTheirTitleAllowanceAtTheFirstStep) {
  st().themeStyle = kThemeVeroxDc;
  const int manager = OpenWithTwoWindows();
  // Opened 20 x 2 + 100 + 12 high; the first step sets 80 + 20 x 3.
  EXPECT_EQ(st().windows.height[manager], 140);
}

}  // namespace
}  // namespace verox
