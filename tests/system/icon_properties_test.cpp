// The icon properties window and the icon picture selection on the desktop of user 0:
// "Scripts" (icon 1, a folder), "Screenshots" (5, a program) and "Liesmich" (6, a text
// file in text mode). Every change reaches the icon's file.

#include "system/icon_properties.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/rounding.h"
#include "desktop/desktop_fixture.h"
#include "platform/machine.h"
#include "screen/primitives.h"
#include "screen/text.h"
#include "screen/window_frame.h"
#include "screen/windows.h"
#include "system/icon_picture.h"

namespace verox {
namespace {

constexpr int kFolderIcon = 1;
constexpr int kProgramIcon = 5;

// The tests work the window through played mouse and keyboard input and then compare the icon's
// file with the icon table in memory. Open has to come first: it stores the slot in which Press
// looks for its buttons.
class IconPropertiesTest : public testing::DesktopTest {
 protected:
  // The properties of icon i at 100, 100 (300 x 200).
  int Open(int icon) {
    // The icon's number travels in a float field of the window.
    window = OpenWindowAt(kKindIconProperties, 100, 100, static_cast<float>(icon));
    return window;
  }
  // dx and dy count from the window's corner at 100, 100, so this holds only for a window opened
  // there.
  void Click(int dx, int dy) {
    Play("click left " + std::to_string(100 + dx) + " " + std::to_string(100 + dy));
  }
  // Push button `order` of the window, as a click on it presses it.
  void Press(int order) {
    // A control's place is relative to its window. The record is looked up at each press because
    // the window swaps its controls when it turns into the picture selection: order 3 opens the
    // selection here and turns a page back there.
    const ControlRecord& c = st().controls[FindControl(st(), window, order)];
    Click(c.x + 5, c.y + 5);
  }
  // Gives the text of the open message window, or an empty string without one, so a message that
  // failed to appear fails the comparison.
  std::string Message() const {
    const int w = WindowOfKind(kKindMessage);
    return w == 0 ? std::string() : shell.state.windows.content[w];
  }
  // Stays the same while the window turns into the picture selection and back, since both use one
  // slot.
  int window = 0;
};

TEST_F(IconPropertiesTest, OpensWithTheLabelInItsFocusedTextBoxAndTheThreeButtons) {
  Open(kProgramIcon);
  const int box = FindControl(st(), window, 1);
  ASSERT_NE(box, 0);
  EXPECT_EQ(st().controls[box],
            (ControlRecord{kControlTextBox, 59, 120, 150, 20, static_cast<int16_t>(window), 1, 0}));
  EXPECT_EQ(st().controlText[box], "Screenshots");
  EXPECT_EQ(st().focusControl, box);
  // The buttons have the orders 2 to 4, so order - 2 picks the height: order 3 is at 85.
  const int ys[] = {50, 85, 120};
  for (int order = 2; order <= 4; ++order) {
    const int c = FindControl(st(), window, order);
    ASSERT_NE(c, 0) << order;
    EXPECT_EQ(st().controls[c].kind, kControlButton);
    EXPECT_EQ(st().controls[c].x, 20);
    EXPECT_EQ(st().controls[c].y, ys[order - 2]);
  }
  // The selected icon is set by the dispatch, so a cycle has to pass before it can be checked.
  Cycles(1);
  EXPECT_EQ(st().selectedIcon, kProgramIcon) << "the dispatch names the window's icon";
}

TEST_F(IconPropertiesTest, TheLabelIsSavedCutTo32AndCommasKept) {
  Open(kProgramIcon);
  // The text box has the focus and already holds "Screenshots"; typed text goes to its end.
  Play("type , Bilder");
  Press(4);
  EXPECT_EQ(IconFile(kProgramIcon).label, "Screenshots, Bilder");
  // Saving the label writes the icon's file, and the target in it has to come through unchanged.
  EXPECT_EQ(IconFile(kProgramIcon).target, "C:\\VEROX\\PROGRAMS\\SCREENS.EXE");
  Play("type " + std::string(30, 'x'));
  Press(4);
  // "Screenshots, Bilder" has 19 characters, so 13 of the 30 typed ones fit into the 32 and the
  // other 17 are cut.
  EXPECT_EQ(IconFile(kProgramIcon).label, ("Screenshots, Bilder" + std::string(13, 'x')));
}

TEST_F(IconPropertiesTest, ALabelWithAControlCharacterIsRefusedAndTheFileKept) {
  Open(kProgramIcon);
  const std::string before = IconFileBytes(kProgramIcon);
  // The control character is put straight into the text of the control, not typed.
  st().controlText[FindControl(st(), window, 1)] = "Bad\x07Label";
  Press(4);
  EXPECT_EQ(Message(), "Invalid character;in the label!");
  EXPECT_EQ(IconFileBytes(kProgramIcon), before);
}

TEST_F(IconPropertiesTest, AProgramComesBackFromTheFileSelectionAsTheTarget) {
  Open(kProgramIcon);
  Press(2);
  const int chooser = WindowOfKind(kKindFileManager);
  ASSERT_NE(chooser, 0);
  EXPECT_EQ(st().windows.title[chooser], "EXE");
  // The file selection keeps the slot of the window that asked in refA, a float, hence the
  // rounding.
  EXPECT_EQ(Nearest(st().windows.refA[chooser]), window);
  EXPECT_EQ(st().windows.width[chooser], 435);
  // From here the test plays the part of the file selection: it closes it, makes the properties
  // window current again and leaves the chosen path in that window's content. The next cycle takes
  // the path as the target, saves it and empties the content.
  CloseWindow(shell, chooser);
  ActivateWindow(shell, window);
  st().windows.content[window] = "C:\\VEROX\\PROGRAMS\\OTHER.EXE";
  Cycles(1);
  EXPECT_EQ(st().windows.content[window], "");
  EXPECT_EQ(IconFile(kProgramIcon).target, "C:\\VEROX\\PROGRAMS\\OTHER.EXE");
  EXPECT_EQ(IconFile(kProgramIcon).label, "Screenshots");
}

TEST_F(IconPropertiesTest, AFolderIconGetsNoProgramAndNoStartMode) {
  Open(kFolderIcon);
  const std::string before = IconFileBytes(kFolderIcon);
  Press(2);
  EXPECT_EQ(WindowOfKind(kKindFileManager), 0);
  // These two places are the radio buttons that set G and T for a program in the next test; for a
  // folder neither may change the file.
  Click(25, 165);
  Click(155, 165);
  EXPECT_EQ(IconFileBytes(kFolderIcon), before);
}

TEST_F(IconPropertiesTest, TheRadioButtonsSetTheStartMode) {
  Open(kProgramIcon);
  Click(155, 165);
  // The start mode is the first character of the flags. It is read from the file and then from the
  // table in memory, which have to agree.
  EXPECT_EQ(IconFile(kProgramIcon).flags[0], 'T');
  EXPECT_EQ(st().icons[kProgramIcon].flags.str()[0], 'T');
  Click(25, 165);
  EXPECT_EQ(IconFile(kProgramIcon).flags[0], 'G');
}

TEST_F(IconPropertiesTest, ADeletedIconIsNotBroughtBack) {
  Open(kProgramIcon);
  // The icon is deleted while its properties are still open.
  shell.services.deleteIcon(shell, kProgramIcon);
  // Made current again so that the next cycle serves this window. It has to close without saving,
  // since a save would write the deleted icon's file anew.
  st().currentWindow = static_cast<int16_t>(window);
  Cycles(1);
  EXPECT_EQ(st().windows.kind[window], kKindFree);
  EXPECT_EQ(IconFileBytes(kProgramIcon), "");
}

TEST_F(IconPropertiesTest, ThePictureIsChosenInTheGridAndSaved) {
  Open(kProgramIcon);
  const std::string image = st().icons[kProgramIcon].image.Trimmed();
  Press(3);
  // No second window opens: the same slot changes its kind, and its title now holds the path of
  // the chosen picture.
  EXPECT_EQ(st().windows.kind[window], kKindIconPicture);
  EXPECT_EQ(st().windows.title[window], image);
  EXPECT_EQ(FindControl(st(), window, 4), 0) << "21 pictures fit: no scrolling";
  const std::vector<std::string> pictures = IconPictures(shell);
  ASSERT_EQ(pictures.size(), 21u);
  // The cells are 40 x 40, seven to a row, and start at 10, 190 going down. This is the middle of
  // its cell, 110, 130; one full row and two cells lie before it, so its index, counted from 0, is
  // 7 + 2 = 9.
  Click(10 + 40 * 2 + 20, 190 - 40 - 20);  // row 2, column 3: picture 9
  EXPECT_EQ(st().windows.title[window], pictures[9]);
  Press(1);
  EXPECT_EQ(st().windows.kind[window], kKindIconProperties);
  // Only the accepting button writes the choice: until then it stands in the window's title alone.
  EXPECT_EQ(IconFile(kProgramIcon).image, pictures[9]);
  EXPECT_EQ(st().icons[kProgramIcon].image.Trimmed(), pictures[9]);
  EXPECT_NE(FindControl(st(), window, 4), 0) << "the properties' own controls are back";
}

TEST_F(IconPropertiesTest, TheIconsPictureIsFramedInTheGridWhateverTheCaseOfItsLetters) {
  // The drive shows the file as B\x8EUME.PG2; the icon names it in lower case, ä included.
  machine.fs().WriteAll("C:\\VEROX\\DATEN\\ICONS\\B\x8EUME.PG2",
                        machine.fs().ReadAll("C:\\VEROX\\DATEN\\ICONS\\BILD.PG2"));
  // In code page 437 the bytes 8E and 84 are the capital and the small ä, so matching the two
  // names takes more than folding the letters A to Z.
  st().icons[kProgramIcon].image = "c:\\verox\\daten\\icons\\b\x84ume.pg2";
  const std::vector<std::string> pictures = IconPictures(shell);
  // This search compares bytes, so it needs the name exactly as the drive lists it.
  const auto at =
      std::find(pictures.begin(), pictures.end(), "C:\\VEROX\\DATEN\\ICONS\\B\x8EUME.PG2");
  ASSERT_NE(at, pictures.end());
  const int k = static_cast<int>(at - pictures.begin());
  Open(kProgramIcon);
  Press(3);
  // Cell k's lower-left corner, and the frame of the chosen picture in colour 4 along it.
  const int x = 100 + 10 + 40 * (k % 7);
  // Rows count downwards from 190 and y upwards, so the row's lower edge takes k / 7 + 1 cells: k
  // = 9 gives x = 190 and y = 210.
  const int y = 100 + 190 - 40 * (k / 7 + 1);
  // The middle of the lower edge, then the middle of the left one.
  EXPECT_EQ(Pixel(x + 20, y), 4);
  EXPECT_EQ(Pixel(x, y + 20), 4);
}

TEST_F(IconPropertiesTest, CancelKeepsThePicture) {
  Open(kProgramIcon);
  const std::string before = IconFileBytes(kProgramIcon);
  Press(3);
  // The middle of the first cell, 10 + 20 and 190 - 20. It makes a choice, which the second button
  // then has to drop.
  Click(30, 170);
  Press(2);
  EXPECT_EQ(st().windows.kind[window], kKindIconProperties);
  EXPECT_EQ(IconFileBytes(kProgramIcon), before);
}

TEST_F(IconPropertiesTest, AFileThatIsNotAPg2PictureIsRefused) {
  // The name puts this file first in the list. It is listed and can be chosen by its ending; that
  // it is no picture comes out when the choice is accepted.
  machine.fs().WriteAll("C:\\VEROX\\DATEN\\ICONS\\AAAAAAAA.PG2", "not a picture");
  Open(kProgramIcon);
  const std::string before = IconFileBytes(kProgramIcon);
  Press(3);
  Click(30, 170);  // the first picture
  EXPECT_EQ(st().windows.title[window], "C:\\VEROX\\DATEN\\ICONS\\AAAAAAAA.PG2");
  Press(1);
  EXPECT_EQ(Message(), "Not a PG2 picture!;The picture stays.");
  EXPECT_EQ(IconFileBytes(kProgramIcon), before);
}

TEST_F(IconPropertiesTest, MorePicturesThanTheGridHoldsAreScrolled) {
  const std::string picture = machine.fs().ReadAll("C:\\VEROX\\DATEN\\ICONS\\BILD.PG2");
  // Three more than the 21 cells hold, with names that sort behind the others, so they make up the
  // second page.
  for (const char* name : {"ZZ1.PG2", "ZZ2.PG2", "ZZ3.PG2"}) {
    machine.fs().WriteAll(std::string("C:\\VEROX\\DATEN\\ICONS\\") + name, picture);
  }
  machine.fs().WriteAll("C:\\VEROX\\DATEN\\ICONS\\NOTE.TXT", "not listed");
  ASSERT_EQ(IconPictures(shell).size(), 24u);
  Open(kProgramIcon);
  Press(3);
  ASSERT_NE(FindControl(st(), window, 4), 0);
  Press(4);
  // refB is the index of the first picture shown, so one page on is 21.
  EXPECT_EQ(Nearest(st().windows.refB[window]), 21);
  Press(4);  // no page after the last
  EXPECT_EQ(Nearest(st().windows.refB[window]), 21);
  // The page starts at 21, so its second cell is index 22, ZZ2.
  Click(30 + 40, 170);  // the second picture of this page
  EXPECT_EQ(st().windows.title[window], "C:\\VEROX\\DATEN\\ICONS\\ZZ2.PG2");
  // The fourth cell would be index 24, but the last picture is 23; the choice stays as it was.
  Click(30 + 40 * 3, 170);  // no picture there
  EXPECT_EQ(st().windows.title[window], "C:\\VEROX\\DATEN\\ICONS\\ZZ2.PG2");
  Press(3);
  EXPECT_EQ(Nearest(st().windows.refB[window]), 0);
}

// The target next to its button fits the window in every frame style: no pixel of it lies
// on or past the right frame, and its end (the file name) shows.
TEST_F(IconPropertiesTest, TheTargetFitsBetweenItsButtonAndTheRightFrame) {
  // Counts the pixels in the text colour between two columns, both included, in the 17 lines from
  // y up.
  const auto textPixels = [&](int x1, int x2, int y) {
    int n = 0;
    for (int line = y; line <= y + 16; ++line) {
      for (int x = x1; x <= x2; ++x) n += Pixel(x, line) == kDefaultTextColour;
    }
    return n;
  };
  // Draws a text by itself on a cleared strip at the bottom of the screen and counts its pixels:
  // the measure for how much of it has to show in the window.
  const auto alone = [&](const std::string& text) {
    FillRect(shell, 1, 1, 640, 40, 0);
    DrawTextAt(shell, 1, 10, text, kDefaultTextColour, kNoColour);
    return textPixels(1, 640, 10);
  };
  struct Case {
    std::string target, end;
  } const cases[] = {
      {"C:\\VEROX\\DATEN\\USER\\U1\\MyFiles\\LIESMICH.TXT", "\\LIESMICH.TXT"},
      {"C:\\" + std::string(40, 'A') + "\\PROGRAMM.EXE", "\\PROGRAMM.EXE"},
      {"http://www.example.org/" + std::string(30, 'b') + "/end.html", "/end.html"},
      {"C:\\VEROX\\SCRIPTS\\UHR.GSL", "C:\\VEROX\\SCRIPTS\\UHR.GSL"},  // whole
  };
  // The width of the border depends on the style, and with it the room left for the target.
  for (int style = 1; style <= 8; ++style) {
    for (const Case& c : cases) {
      st().themeStyle = static_cast<int16_t>(style);
      // Set before the window opens, so that its first drawing already shows this target.
      st().iconTarget[kProgramIcon] = c.target;
      const int endPixels = alone(c.end);
      Open(kProgramIcon);
      const WindowTable& t = st().windows;
      // The first column of the right frame: with a border of 6, 100 + 300 - 6 = 394, and the
      // frame covers 394 to 399.
      const int right = t.x[window] + t.width[window] - BorderWidth(shell);
      // The count goes on for 40 columns, beyond the frame, to catch text that runs out of the
      // window.
      EXPECT_EQ(textPixels(right, right + 40, t.y[window] + 50), 0)
          << "style " << style << ": " << c.target;
      // At least as many, not exactly, since more of the target may show in front of its end. Only
      // the amount is compared, not the shapes of the letters.
      EXPECT_GE(textPixels(t.x[window] + 40, right - 1, t.y[window] + 50), endPixels)
          << "style " << style << ": " << c.target;
      CloseWindow(shell, window);
    }
  }
}

}  // namespace
}  // namespace verox
