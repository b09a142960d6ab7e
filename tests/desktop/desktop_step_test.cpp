// The desktop step on the desktop of user 0: the folder "Scripts" (icon 1 at 50, 400)
// holds three scripts, "Screenshots" (5) lies at 50, 300 and "Liesmich" (6) at 50, 200.

#include <gtest/gtest.h>

#include "desktop/desktop_fixture.h"
#include "screen/desktop_icons.h"
#include "screen/windows.h"

namespace verox {
namespace {

class DesktopStepTest : public testing::DesktopTest {};

// The page of the text picture of "Liesmich", white in its own look.
constexpr int kPageX = 60;
constexpr int kPageY = 215;

TEST_F(DesktopStepTest, AClickHighlightsTheIconAndAnotherClickGivesItItsLookBack) {
  EXPECT_EQ(Pixel(kPageX, kPageY), 15);
  Play("click left 60 210");
  EXPECT_EQ(st().selectedIcon, 6);
  EXPECT_EQ(st().hotIcon, 6);
  EXPECT_EQ(Pixel(kPageX, kPageY), kHighlightColour);
  EXPECT_EQ(st().sys(sysLabelWindow), 0);
  Play("click left 300 250");
  EXPECT_EQ(st().selectedIcon, 0);
  EXPECT_EQ(st().hotIcon, 0);
  EXPECT_EQ(Pixel(kPageX, kPageY), 15);
}

TEST_F(DesktopStepTest, BothButtonsCloseTheCurrentWindowButNeverTheDesktop) {
  const int w = OpenWindowAt(kKindMessage, 300, 100, 0, 200, 100);
  Play("move 400 150\npress left\npress right\ncycles 2\nrelease left\nrelease right");
  EXPECT_EQ(st().windows.kind[w], kKindFree);
  EXPECT_EQ(st().currentWindow, 0);
  const int other = OpenWindowAt(kKindMessage, 300, 300, 0, 200, 100);
  st().currentWindow = 0;  // the desktop is current: nothing closes
  Play("move 100 150\npress left\npress right\ncycles 2\nrelease left\nrelease right");
  EXPECT_EQ(st().windows.kind[other], kKindMessage);
}

TEST_F(DesktopStepTest, IconsInAFolderWindowAreHitRelativeToIt) {
  Play("double-click 60 410\ncycles 300");
  const int folder = WindowOfKind(kKindFolder);
  ASSERT_NE(folder, 0);
  // "Uhr" at 125, 100 in the folder.
  Play("click left " + std::to_string(st().windows.x[folder] + 130) + " " +
       std::to_string(st().windows.y[folder] + 110));
  EXPECT_EQ(st().selectedIcon, 3);
  EXPECT_EQ(st().sys(sysLabelWindow), folder);
}

TEST_F(DesktopStepTest, TheCoverageTestWidensAWindow128LeftAnd231RightAnd25BelowAndAbove) {
  RecreateUserTables(st(), 2);
  WindowTable& t = st().windows;
  ClearWindowsAndControls(st());
  t.kind[3] = kKindMessage;
  t.shown[3] = kOpen;
  t.x[3] = 200;
  t.y[3] = 200;
  t.width[3] = 100;
  t.height[3] = 100;
  struct Case {
    int x, y, window;
  };
  const Case cases[] = {{72, 200, 3},  {71, 200, 0},  {531, 200, 3}, {532, 200, 0},
                        {100, 175, 3}, {100, 174, 0}, {100, 325, 3}, {100, 326, 0}};
  for (const Case& c : cases) {
    st().icons[1].x = static_cast<int16_t>(c.x);
    st().icons[1].y = static_cast<int16_t>(c.y);
    EXPECT_EQ(IconCoverage(shell, 1), c.window) << c.x << "," << c.y;
  }
  t.shown[3] = kMinimised;
  st().icons[1].x = 250;
  EXPECT_EQ(IconCoverage(shell, 1), 0) << "a minimised window covers nothing";
  // An icon in a folder is tested where its window shows it; that window does not count.
  t.shown[3] = kOpen;
  t.kind[4] = kKindFolder;
  t.shown[4] = kOpen;
  t.refA[4] = 2;
  t.x[4] = 500;
  t.y[4] = 10;
  t.width[4] = 100;
  t.height[4] = 100;
  st().icons[1] = {};
  st().icons[1].folder = 2;
  st().icons[1].x = 10;
  st().icons[1].y = 10;
  EXPECT_EQ(IconCoverage(shell, 1), 0);
  st().icons[1].y = 170;  // 180 on the screen: within 25 below message window 3
  EXPECT_EQ(IconCoverage(shell, 1), 3);
}

TEST_F(DesktopStepTest, AnIconInAFolderWindowIsHiddenOnlyByWindowsInFrontOfIt) {
  const int folder = OpenWindowAt(kKindFolder, 100, 100, 1);
  const int message = OpenWindowAt(kKindMessage, 160, 150, 0, 200, 100);
  st().icons[2].x = 70;  // "Grüße" at 170, 200 on the screen, half under the message
  st().icons[2].y = 100;
  ActivateWindow(shell, message);
  DrawIconAndLabel(shell, 2, false, -1);
  EXPECT_EQ(Pixel(180, 216), 252) << "the message window in front keeps it";
  ActivateWindow(shell, folder);
  DrawIconAndLabel(shell, 2, false, -1);
  EXPECT_EQ(Pixel(180, 216), 15) << "nothing lies in front of the current window";
}

}  // namespace
}  // namespace verox
