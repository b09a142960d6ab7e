// The control panel's pages and the ways between them: the main page with its previews,
// the back button, the category lists, the page requests 20 and 30 to 39, a moved panel.

#include "settings/control_panel.h"

#include <gtest/gtest.h>

#include "screen/palette.h"
#include "screen/windows.h"
#include "settings/panel_fixture.h"

namespace verox {
namespace {

class ControlPanelTest : public testing::PanelTest {};

constexpr int kBackX = 150, kBackY = 125;  // inside the back button

TEST_F(ControlPanelTest, OpensOnTheMainPageAtItsPlace) {
  ASSERT_NE(OpenPanel(), 0);
  const WindowTable& t = st().windows;
  EXPECT_EQ(t.x[panel], 100);
  EXPECT_EQ(t.y[panel], 100);
  EXPECT_EQ(t.width[panel], 400);
  EXPECT_EQ(t.height[panel], 300);
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(t.refB[panel], -1) << "set by every drawing of the page";
  EXPECT_EQ(st().sys(sysPreviewCategory), -2);
  // The groove between the categories and the preview.
  EXPECT_EQ(Pixel(399, 250), 0);
  EXPECT_EQ(Pixel(400, 250), 7);
}

TEST_F(ControlPanelTest, TheCategoryUnderThePointerIsPreviewedOnce) {
  OpenPanel();
  MoveTo(160, 300);  // User
  EXPECT_EQ(st().sys(sysPreviewCategory), 1);
  // Plex without the simple background: five bands 104 to 108 from 220 to 370.
  EXPECT_EQ(Pixel(490, 225), 104);
  EXPECT_EQ(Pixel(490, 365), 108);
  MoveTo(250, 250);  // off the categories: the preview stays
  EXPECT_EQ(st().sys(sysPreviewCategory), 1);
  st().sys(sysSimpleBackground) = 1;
  MoveTo(160, 250);  // Mouse: a plain box
  EXPECT_EQ(st().sys(sysPreviewCategory), 2);
  EXPECT_EQ(Pixel(490, 225), 252);
  EXPECT_EQ(Pixel(490, 115), 252);
}

TEST_F(ControlPanelTest, ACategoryClickOpensItsFirstPageAndOptionsToo) {
  const struct { int y, page; } cases[] = {{350, 11}, {300, 21}, {250, 31}, {200, 41}};
  for (const auto& c : cases) {
    OpenPanel();
    Click(160, c.y);
    EXPECT_EQ(Page(), c.page) << c.y;
    CloseWindow(shell, panel);
  }
}

TEST_F(ControlPanelTest, TheBackButtonLightsUnderThePointerAndLeadsToTheMainPage) {
  OpenPanel(12);
  EXPECT_EQ(Pixel(121, 116), 2);
  MoveTo(kBackX, kBackY);
  EXPECT_EQ(st().sys(sysBackLit), 1);
  EXPECT_EQ(Pixel(121, 116), 10);
  MoveTo(250, 250);
  EXPECT_EQ(st().sys(sysBackLit), 0);
  EXPECT_EQ(Pixel(121, 116), 2);
  Click(kBackX, kBackY);
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(Control(1), 0) << "the page's controls went with it";
}

TEST_F(ControlPanelTest, TheCategoryListOpensTheOtherPagesOfTheCategory) {
  OpenPanel(11);
  Click(120, 280);  // Windows
  EXPECT_EQ(Page(), 12);
  EXPECT_NE(Control(1), 0) << "the frame style selector";
  Click(120, 180);  // Themes
  EXPECT_EQ(Page(), 14);
  Click(120, 180);  // the page shown: nothing happens
  EXPECT_EQ(Page(), 14);
  OpenPanelPage(shell, panel, 41);
  Click(120, 230);  // the third entry of Options
  EXPECT_EQ(Page(), 43);
}

TEST_F(ControlPanelTest, TheAccountPageIsForUser0Only) {
  OpenPanel(21);
  Click(120, 280);
  EXPECT_EQ(Page(), 22);
  st().userId = 3;
  OpenPanelPage(shell, panel, 21);
  Click(120, 280);
  EXPECT_EQ(Page(), 21);
  // A panel that shows the account page for someone else turns to the password page.
  st().windows.refA[panel] = 22;
  Cycles(1);
  EXPECT_EQ(Page(), 21);
}

TEST_F(ControlPanelTest, Page20OpensThePasswordPageWithTheFocusInTheOldPassword) {
  OpenPanel();
  st().windows.refA[panel] = 20;
  Cycles(1);
  EXPECT_EQ(Page(), 21);
  ASSERT_NE(Control(1), 0);
  EXPECT_EQ(st().focusControl, Control(1));
  EXPECT_EQ(Pixel(275, 305), 4) << "the focused field";
  Play("type abc");
  EXPECT_EQ(st().controlText[Control(1)], "abc");
}

TEST_F(ControlPanelTest, PageNumbers30To39ShowTheCursorPage) {
  EXPECT_EQ(ShownPanelPage(30), 31);
  EXPECT_EQ(ShownPanelPage(39), 31);
  EXPECT_EQ(ShownPanelPage(40), 40);
  EXPECT_EQ(ShownPanelPage(29), 29);
  OpenPanel();
  st().windows.refA[panel] = 35;
  ActivateWindow(shell, panel);
  Click(280, 335);  // "Load custom cursor file"
  EXPECT_EQ(st().windows.title[WindowOfKind(kKindFileManager)], "PG2");
}

TEST_F(ControlPanelTest, AMovedPanelTakesItsPlacesAlong) {
  OpenPanel(12);
  WindowTable& t = st().windows;
  t.x[panel] = 150;
  t.y[panel] = 60;
  ActivateWindow(shell, panel);
  Click(kBackX + 50, kBackY - 40);
  EXPECT_EQ(Page(), 0);
  Click(160 + 50, 350 - 40);  // Graphics & Design, moved
  EXPECT_EQ(Page(), 11);
}

TEST_F(ControlPanelTest, OnlyOnePanelOpensAtATime) {
  OpenPanel();
  Play("key Ctrl+S");
  int panels = 0;
  for (int w = 1; w <= kWindowSlots; ++w) panels += st().windows.kind[w] == kKindControlPanel;
  EXPECT_EQ(panels, 1);
}

}  // namespace
}  // namespace verox
