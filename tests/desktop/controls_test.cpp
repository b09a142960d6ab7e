// The controls of a window worked with the mouse: a blank window (kind 4, which no part of
// the shell draws into) at 100, 100 with two text boxes, a selector, a check box, a push
// button and a list of files.

#include <gtest/gtest.h>

#include "desktop/desktop_fixture.h"
#include "desktop/list_control.h"
#include "platform/machine.h"
#include "screen/draw_control.h"
#include "screen/windows.h"
#include "support/golden.h"

namespace verox {
namespace {

constexpr int kBlankKind = 4;

class ControlsTest : public testing::DesktopTest {
 protected:
  ControlsTest() {
    OpenWindow(shell, {.kind = static_cast<int16_t>(kBlankKind),
                       .x = 100,
                       .y = 100,
                       .width = 300,
                       .height = 200});
    // The new window's slot has to be read before the controls are added, since each of them
    // carries it.
    w = static_cast<int16_t>(st().sys(sysLastWindow));
    // The first four numbers are x, y, width and height, counted from the window's lower left
    // corner with y growing upwards. This box therefore covers 110 to 230 by 260 to 280 on the
    // screen.
    first = AddControl(st(), {kControlTextBox, 10, 160, 120, 20, w, 1, 0});
    second = AddControl(st(), {kControlTextBox, 10, 130, 120, 20, w, 2, 0});
    selector = AddControl(st(), {kControlSelector, 10, 90, 150, 20, w, 3, 1});
    check = AddControl(st(), {kControlCheckBox, 10, 60, 10, 10, w, 4, 0});
    button = AddControl(st(), {kControlButton, 200, 20, 25, 15, w, 5, 0});
    files = AddControl(st(), {kControlFiles, 170, 60, 120, 120, w, 6, 0});
    st().controlText[first] = "first";
    st().controlText[second] = "second";
    st().controlText[selector] = SelectorText({"Plex", "VEROX DC", "Simple", "MacOS X"});
    root.Write("C/FILES/B.TXT", "b");
    root.Write("C/FILES/A.TXT", "a");
    root.Write("C/FILES/SUB/X", "x");
    // The list control's text is the folder it shows, so it must be set before ListFolder reads
    // that folder.
    st().controlText[files] = "C:\\FILES";
    ListFolder(shell, files);
    // Drawn last, once texts and list are filled, because some tests read pixels before they play
    // any input.
    DrawControlsOfWindow(shell, w);
  }
  ControlRecord& Control(int c) { return st().controls[c]; }
  // Takes screen coordinates, not window ones; the two cycles give the shell time to act on the
  // click.
  static std::string Click(int x, int y) {
    return "click left " + std::to_string(x) + " " + std::to_string(y) + "\ncycles 2\n";
  }
  Frame Screen() {
    Frame frame;
    RenderScreen(machine, frame);
    return frame;
  }

  int16_t w = 0;
  int first = 0, second = 0, selector = 0, check = 0, button = 0, files = 0;
};

TEST_F(ControlsTest, AClickedTextBoxTakesTheFocusAndTabMovesItOn) {
  Play(Click(200, 240));
  EXPECT_EQ(st().focusControl, second);
  EXPECT_EQ(Pixel(228, 246), 4) << "the focused box in dark red";
  EXPECT_EQ(Pixel(228, 276), 15) << "the other box white";
  Play("type ab\n");
  EXPECT_EQ(st().controlText[second], "secondab");
  // Tab goes from the second box back to the first; the selector, check box, button and list do
  // not take the focus.
  Play("key Tab\ncycles 2\n");
  EXPECT_EQ(st().focusControl, first);
  EXPECT_EQ(Pixel(228, 276), 4);
  EXPECT_EQ(Pixel(228, 246), 15);
}

TEST_F(ControlsTest, TheSelectorStepsThroughItsEntriesAndStopsAtTheEnds) {
  // The selector spans x 110 to 260, so 115 hits the arrow at its left end and 255 the one at its
  // right.
  Play(Click(115, 200));
  EXPECT_EQ(Control(selector).value, 1) << "nothing before the first";
  // From 1, four steps give 2, 3, 4 and again 4, the last entry.
  Play(Click(255, 200) + Click(255, 200) + Click(255, 200) + Click(255, 200));
  EXPECT_EQ(Control(selector).value, 4);
  Play(Click(115, 200));
  EXPECT_EQ(Control(selector).value, 3);
  // The value counts from 1 and the entries from 0, so value 3 is entry [2].
  EXPECT_EQ(SelectorEntries(st().controlText[selector])[2], "Simple");
  Play(Click(180, 200));
  EXPECT_EQ(Control(selector).value, 3) << "between the arrows nothing changes";
}

TEST_F(ControlsTest, ACheckBoxIsSunkenWithItsMarkWhenSet) {
  // The box covers y 160 to 170 and y grows upwards, so 170 is its top line.
  EXPECT_EQ(Pixel(110, 170), 15) << "raised: a white top line";
  Play(Click(115, 165));
  EXPECT_EQ(Control(check).value, 1);
  EXPECT_EQ(Pixel(110, 170), 0) << "sunken: a black top line";
  EXPECT_EQ(Pixel(112, 165), 0) << "the check mark";
  Play(Click(115, 165));
  EXPECT_EQ(Control(check).value, 0);
  EXPECT_EQ(Pixel(112, 165), 7);
}

TEST_F(ControlsTest, AButtonIsPressedAndAListChoosesAFile) {
  Play(Click(310, 127));
  EXPECT_EQ(Control(button).value, 1);
  // The list of files shows no folder: A.TXT, then B.TXT below it.
  Play(Click(300, 240));
  // SUB takes up no row and no number, so B.TXT is 2.
  EXPECT_EQ(Control(files).value, 2);
  EXPECT_EQ(EntryPath(shell, files), "C:\\FILES\\B.TXT");
  EXPECT_EQ(testing::CompareWithGolden(Screen(), "controls"), "");
}

TEST_F(ControlsTest, NothingIsClickedWhileSomethingIsDragged) {
  st().dragState = DragPhase::Dragging;
  st().dragIcon = 6;
  st().currentWindow = w;
  // The press lands on the check box, at the point that sets it in the check box test; only the
  // drag state keeps it at 0.
  Play("move 115 165\ncycles 1\npress left\ncycles 2\nrelease left\ncycles 2\n", 0);
  EXPECT_EQ(Control(check).value, 0);
}

}  // namespace
}  // namespace verox
