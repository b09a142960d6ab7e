// The script window: opening and closing it, drawing into it, its replay, messages.

#include <gtest/gtest.h>

#include "base/rounding.h"
#include "platform/machine.h"
#include "screen/desktop_redraw.h"
#include "screen/palette.h"
#include "screen/windows.h"
#include "script/graphics_list.h"
#include "script/task_slots.h"
#include "script_fixture.h"
#include "settings/icon_file.h"

namespace verox {
namespace {

// With the pointer at (320, 240), a window of 300 x 200 opens at (170, 140); the Simple
// frame adds 12 to its height and has a border of 6 and a title bar of 6.
class ScriptWindow : public testing::ScriptTest {
 protected:
  // Set before a test opens its window, since the pixel positions below count on this frame's
  // measures.
  ScriptWindow() { shell.state.themeStyle = kThemeSimple; }
  // The lower left corner of a 300 x 200 window centred on the pointer: 320 - 300 / 2 = 170 and
  // 240 - 200 / 2 = 140. Rows count upwards from the bottom of the screen.
  static constexpr int kX = 170, kY = 140;

  // One call carries out one statement of a running task, so the tests pass the number of
  // statements they want done. A task that waits for a message stays where it is.
  void Cycles(int n) {
    for (int k = 0; k < n; ++k) RunScheduler(shell);
  }
  // The number of the task's window; 0 stands for none.
  int Window(int slot) { return State(slot).taskWindow; }
  std::vector<GraphicsRecord> Records(int slot) {
    const std::optional<std::string> list = ReadGraphicsList(shell, slot);
    EXPECT_TRUE(list);
    // A list that cannot be read or parsed comes back empty, so a test that expects entries must
    // check the size before it takes one.
    return list ? ParseGraphicsList(*list).value_or(std::vector<GraphicsRecord>{})
                : std::vector<GraphicsRecord>{};
  }
  // The colours inside the window's frame and below its title buttons, row by row.
  std::string Inside(int window) {
    const WindowTable& t = shell.state.windows;
    std::string pixels;
    // For the 300 x 212 window at (170, 140) this covers rows 147 to 341 and columns 177 to 463,
    // which is 195 x 287 pixels. Two results can be compared only while the window keeps its place
    // and size.
    for (int y = t.y[window] + 7; y <= t.y[window] + t.height[window] - 11; ++y) {
      for (int x = t.x[window] + 7; x <= t.x[window] + t.width[window] - 7; ++x) {
        pixels += static_cast<char>(Pixel(x, y));
      }
    }
    return pixels;
  }
  // An endless loop that keeps the task, and with it the window, alive while a test looks at them.
  // `end script` is not reached; reaching it would close the window. The leading line break ends
  // the statement before it.
  static constexpr const char* kHold = "\nhold:\ngoto hold\nend script";
};

TEST_F(ScriptWindow, OpensAroundThePointerForItsTask) {
  const int slot = Start(std::string("create.window \"Hallo\", 300, 200") + kHold);
  Cycles(1);
  const int w = Window(slot);
  ASSERT_NE(w, 0);
  const WindowTable& t = shell.state.windows;
  EXPECT_EQ(t.kind[w], kKindScriptWindow);
  // Window and task point at each other: refA holds the slot and the task's state holds the window
  // number.
  EXPECT_EQ(Floor(t.refA[w]), slot);
  EXPECT_EQ(t.x[w], kX);
  EXPECT_EQ(t.y[w], kY);
  EXPECT_EQ(t.height[w], 212);
  EXPECT_EQ(shell.state.currentWindow, w);
  EXPECT_EQ(State(slot).windowTitle, "Hallo");
  // The title function gives the script's file name, while the text passed to `create.window` is
  // kept in the task's state.
  EXPECT_EQ(shell.windowKinds[kKindScriptWindow].title(shell, w), "TEST.GSL");
}

TEST_F(ScriptWindow, ALineIsLimitedToTheInsideAndRecordedAsGiven) {
  const int slot =
      Start(std::string("create.window \"L\", 300, 200\nline 0, 0, 500, 0, 4") + kHold);
  Cycles(2);
  const std::vector<GraphicsRecord> records = Records(slot);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].letter, 'L');
  EXPECT_EQ(records[0].x2, 500);
  // Coordinates count from the outer corner of the window and are limited to the inside of the 6
  // pixel border: 0 becomes 6 and 500 becomes 300 - 6 = 294. The record above still holds 500.
  for (int x = kX + 6; x <= kX + 294; ++x) ASSERT_EQ(Pixel(x, kY + 6), 4) << x;
  EXPECT_NE(Pixel(kX + 5, kY + 6), 4);
  EXPECT_NE(Pixel(kX + 295, kY + 6), 4);
  EXPECT_NE(Pixel(kX + 100, kY + 7), 4);
}

// Rows count upwards, so -5 lies under the lower edge of the window.
TEST_F(ScriptWindow, TextBelowTheBottomIsRecordedAtZero) {
  const int slot =
      Start(std::string("create.window \"T\", 300, 200\nprint \"Hi\", 20, -5, 4, -1") + kHold);
  Cycles(2);
  const std::vector<GraphicsRecord> records = Records(slot);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].text, "Hi");
  EXPECT_EQ(records[0].y1, 0);
  // The statement names the text colour 4 first and the background -1 second; the record holds
  // them the other way round.
  EXPECT_EQ(records[0].colour, -1);  // textColour(1), the background: none
  EXPECT_EQ(records[0].colour2, 4);  // textColour(2), the text
  int red = 0;
  for (int y = kY + 1; y <= kY + 16; ++y) {
    for (int x = kX + 28; x <= kX + 44; ++x) red += Pixel(x, y) == 4;
  }
  // A count of red pixels shows that text was drawn near the bottom edge without depending on the
  // exact shape of the letters.
  EXPECT_GT(red, 5);
}

TEST_F(ScriptWindow, TheReplayDrawsWhatTheStatementsDrew) {
  const int slot = Start(
      "create.window \"Alles\", 300, 200\n"
      "box 10, 10, 100, 60, 2\n"
      "line 120, 10, 120, 150, 1\n"
      "3dbox 130, 20, 200, 80, -1\n"
      "pset 250, 100, 14\n"
      "print \"Replay ok\", 10, 150, 15, 0\n"
      "pg2 \"C:\\VEROX\\DATEN\\ICONS\\script.pg2\", 10, 20\n"
      "create.button \"knopf\", 200, 120, 60, 30" +
      std::string(kHold));
  // Eight statements and one step of the holding loop, so everything is drawn before the picture
  // is taken.
  Cycles(9);
  const int w = Window(slot);
  const std::string live = Inside(w);
  EXPECT_EQ(Pixel(kX + 250, kY + 100), 14);
  EXPECT_EQ(Pixel(kX + 50, kY + 40), 2);
  EXPECT_NE(Pixel(kX + 12, kY + 22), 252);  // the picture at (10, 20)
  // Another window over it and away again: the desktop redraw replays the list.
  OpenWindow(shell, {.kind = kKindMessage,
                     .x = kX + 20,
                     .y = kY + 20,
                     .width = 200,
                     .height = 100,
                     .content = "darueber"});
  // Shows that the message really covered part of the drawing. Without this the last comparison
  // could hold even if nothing had been redrawn.
  EXPECT_NE(Inside(w), live);
  // sysLastWindow still names the message, the window opened last. The script window is then made
  // the active one again before its pixels are compared.
  CloseWindow(shell, Floor(shell.state.sys(sysLastWindow)));
  ActivateWindow(shell, w);
  EXPECT_EQ(Inside(w), live);
}

TEST_F(ScriptWindow, ClearThenRedrawLeavesAnEmptyWindow) {
  const int slot = Start(
      std::string("create.window \"C\", 300, 200\nbox 10, 10, 100, 60, 2\nclear\nredraw") + kHold);
  // Stops after `clear` and before `redraw`, to see the state between them: the list is empty but
  // the box is still on the screen.
  Cycles(3);
  EXPECT_EQ(Pixel(kX + 50, kY + 40), 2);  // clearing the list erases nothing
  Cycles(1);
  const std::string inside = Inside(Window(slot));
  // The colour needs the same cast to char as in Inside, or 252 would not match the stored
  // characters.
  EXPECT_EQ(inside.find_first_not_of(static_cast<char>(252)), std::string::npos);
  EXPECT_TRUE(Records(slot).empty());
}

// 1000 is more than the list can hold, though 500 in the line test was accepted. The error comes
// before drawing, so neither the screen nor the list gets a part of the box.
TEST_F(ScriptWindow, ValuesTheListCannotHoldAreRefusedAndNotDrawn) {
  const int slot = Start("create.window \"V\", 300, 200\nbox 10, 10, 1000, 60, 2\nend script");
  Cycles(2);
  EXPECT_TRUE(shell.state.tasks.taskFile[slot].empty());
  EXPECT_EQ(Pixel(kX + 50, kY + 40), 252);  // the window stays until its error is closed
  const int w = Floor(shell.state.sys(sysLastWindow));
  EXPECT_EQ(shell.state.windows.title[w], "scriptfehler");
  // Copied before the window is closed, because closing frees its slot.
  const std::string text = shell.state.windows.content[w];
  CloseWindow(shell, w);
  // Closing the error message also closes the script's own window, so no slot may stay in use.
  for (int k = 1; k <= kWindowSlots; ++k) EXPECT_EQ(shell.state.windows.kind[k], kKindFree);
  const HeadlessRun run{slot, HeadlessRun::End::Error, true, 0, {{true, text}}};
  EXPECT_NE(run.messages[0].second.find("Fehler 19 in Zeile 2"), std::string::npos);
  EXPECT_TRUE(Records(run.slot).empty());
}

TEST_F(ScriptWindow, AMessageBoxMakesItsTaskWaitUntilItIsClosed) {
  // Without quotes the rest of the line is the message, comma and apostrophe included.
  const int slot = Start("dim n : number\nmsgbox Hallo Welt, wie geht's\n%n% = 1\nend script");
  // The declaration, the message box, and a third step in which the waiting task must not reach
  // the assignment.
  Cycles(3);
  EXPECT_EQ(StateOf(shell, slot), kTaskWaiting);
  const int w = Floor(shell.state.sys(sysLastWindow));
  EXPECT_EQ(shell.state.windows.kind[w], kKindMessage);
  EXPECT_EQ(shell.state.windows.title[w], "script");
  EXPECT_EQ(shell.state.windows.content[w], "hallo welt, wie geht's");  // unquoted: lower case
  EXPECT_EQ(Var(slot, "n"), "0");
  CloseWindow(shell, w);
  EXPECT_EQ(StateOf(shell, slot), kTaskActive);
  // Closing the message made the task active again; these steps carry out the assignment and `end
  // script`.
  Cycles(2);
  EXPECT_EQ(Var(slot, "n"), "1");
}

// Both ways of closing end the task: from outside through CloseWindow, and from the script through
// `close.window`. Its slot loses the file name and no window stays open.
TEST_F(ScriptWindow, ClosingTheWindowEndsTheTask) {
  const int slot = Start(std::string("create.window \"Z\", 300, 200") + kHold);
  Cycles(2);
  CloseWindow(shell, Window(slot));
  EXPECT_TRUE(shell.state.tasks.taskFile[slot].empty());
  EXPECT_EQ(shell.state.sys(sysTaskCount), 0);
  const int other = Start(std::string("create.window \"Z\", 300, 200\nclose.window") + kHold);
  Cycles(3);
  EXPECT_TRUE(shell.state.tasks.taskFile[other].empty());
  for (int w = 1; w <= kWindowSlots; ++w) EXPECT_EQ(shell.state.windows.kind[w], kKindFree);
}

// The task's state names a single window, yet both windows the task opened must be closed at its
// end.
TEST_F(ScriptWindow, EndScriptClosesTheTasksWindows) {
  const HeadlessRun run =
      Run("create.window \"E\", 300, 200\ncreate.window \"F\", 100, 100\nend script");
  EXPECT_EQ(run.end, HeadlessRun::End::Ended);
  for (int w = 1; w <= kWindowSlots; ++w) EXPECT_EQ(shell.state.windows.kind[w], kKindFree);
}

TEST_F(ScriptWindow, CreateShortcutMakesADesktopIconAndSavesIt) {
  const int before = shell.state.iconCount;
  const HeadlessRun run =
      Run("create.shortcut 200, 300, \"C:\\VEROX\\SCRIPTS\\UHR.GSL\", \"Meine Uhr\", "
          "\"C:\\VEROX\\DATEN\\ICONS\\script.pg2\"\n"
          "create.shortcut 250, 300, \"Ordner\", \"Kein Ordner\", \"\"\nend script");
  EXPECT_EQ(run.end, HeadlessRun::End::Ended);
  ASSERT_EQ(shell.state.iconCount, before + 2);
  // New icons are added at the end, so the two shortcuts get the numbers after the old count. The
  // number is also part of the name of the saved file.
  const int n = before + 1;
  EXPECT_EQ(shell.state.iconTarget[n], "C:\\VEROX\\SCRIPTS\\UHR.GSL");
  // The label is compared without its padding.
  EXPECT_EQ(shell.state.icons[n].label.Trimmed(), "Meine Uhr");
  const IconFileRecord saved =
      ReadIconFile(root.Read("C/VEROX/DATEN/USER/U0/icon" + std::to_string(n) + ".pos"));
  EXPECT_EQ(saved.x, 200);
  EXPECT_EQ(saved.y, 300);
  EXPECT_EQ(saved.target, "C:\\VEROX\\SCRIPTS\\UHR.GSL");
  EXPECT_EQ(saved.image, "C:\\VEROX\\DATEN\\ICONS\\SCRIPT.PG2");  // as the icon files keep it
  EXPECT_EQ(saved.folder, 0);
  EXPECT_EQ(shell.state.iconTarget[n + 1], "ornder");  // no folder from a script
  EXPECT_EQ(shell.state.sys(sysDragging), 0);
}

TEST_F(ScriptWindow, DefineMovesThePointerAndTheWindow) {
  const int slot =
      Start(std::string("create.window \"D\", 300, 200\ndefine \"windowposition\", 20, 30\n"
                        "define \"mouseposition\", 100, 400\ndim c : number\npoint %c%, 50, 40\n"
                        "box 40, 30, 60, 50, 9\npoint %c%, 50, 40") +
            kHold);
  // The window, two `define` statements, the declaration and the first `point`. The two further
  // steps below draw the box and read the same point again.
  Cycles(5);
  const int w = Window(slot);
  EXPECT_EQ(shell.state.windows.x[w], 20);
  EXPECT_EQ(shell.state.windows.y[w], 30);
  EXPECT_EQ(machine.mouse().column(), 100);
  // 400 rows from the bottom are 480 - 400 = 80 from the top.
  EXPECT_EQ(machine.mouse().row(), 80);  // the driver counts rows from the top
  // `point` stores the colour as a number's text with a leading blank. Here it is the empty
  // background; after the box, which covers (50, 40), it is 9.
  EXPECT_EQ(Var(slot, "c"), " 252");
  Cycles(2);
  EXPECT_EQ(Var(slot, "c"), " 9");
}

}  // namespace
}  // namespace verox
