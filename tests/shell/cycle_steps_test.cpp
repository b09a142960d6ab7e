/*
 * Checks the steps the shell runs in a cycle, mostly by calling one step directly on a hand-made
 * shared state. A test opens windows or adds controls, sets the pointer, button or key as a cycle
 * would find them, calls the step and reads the result back from the state. Services such as the
 * task scheduler and the launcher are replaced by lambdas that record their calls. The last tests
 * cover the error trap, the autorun file and the digest of the login program.
 */
#include "shell/cycle_steps.h"

#include <gtest/gtest.h>

#include "base/sha256.h"
#include "companions/companions.h"
#include "platform/machine.h"
#include "screen/windows.h"
#include "shell/dispatch.h"
#include "shell/error_trap.h"
#include "shell/login_handoff.h"
#include "shell/per_cycle_events.h"
#include "shell/startup.h"
#include "support/shell_fixture.h"
#include "system/error_texts.h"

namespace verox {
namespace {

class CycleSteps : public testing::ShellTest {
 protected:
  SharedState& st() { return shell.state; }
  // Adds a control of fixed size and returns its slot in the control table, which is not the same
  // as its order in the window. The casts are needed because braces do not allow an int to narrow
  // to int16_t.
  int Control(int window, int order, int kind) {
    return AddControl(st(), {static_cast<int16_t>(kind), 10, 10, 80, 20,
                             static_cast<int16_t>(window), static_cast<int16_t>(order), 0});
  }
};

TEST_F(CycleSteps, TabFindsTheNextTextBoxOfTheWindow) {
  constexpr int T = kControlTextBox, B = kControlButton;
  const struct {
    std::vector<int> kinds;  // orders 1, 2, ... of window 1
    int focusedOrder;
    int expectedOrder;
  } cases[] = {
      {{T, T, T}, 1, 2},     // the next one
      {{T, B, T}, 1, 3},     // a button is passed over
      {{T, T, B}, 2, 1},     // after the last control the search starts again at 1
      {{B, T, B}, 2, 2},     // the only text box keeps the focus
      {{B, B, T, B}, 3, 3},  //
      {{T}, 1, 1},
  };
  for (const auto& c : cases) {
    // Controls left from the case before would also belong to window 1 and could be found instead.
    ClearWindowsAndControls(st());
    Control(2, 1, T);  // another window's text box never takes the focus
    std::vector<int> slots;
    for (std::size_t k = 0; k < c.kinds.size(); ++k)
      slots.push_back(Control(1, static_cast<int>(k) + 1, c.kinds[k]));
    // NextTextBox takes and returns slots, so the order is turned into a slot first: order n is at
    // slots[n - 1]. For {T, T, B} with order 2 focused, the search passes the button at 3, wraps
    // and ends at order 1.
    const int next = NextTextBox(st(), slots[c.focusedOrder - 1]);
    EXPECT_EQ(st().controls[next].order, c.expectedOrder)
        << c.kinds.size() << " " << c.focusedOrder;
    EXPECT_EQ(st().controls[next].window, 1);
  }
}

TEST_F(CycleSteps, TypingFillsTheFocusedTextBoxAndReachesNoShortcut) {
  OpenWindow(shell, {.kind = kKindMessage, .x = 100, .y = 100, .width = 200, .height = 100});
  const int box = Control(st().currentWindow, 1, kControlTextBox);
  const int other = Control(st().currentWindow, 2, kControlTextBox);
  st().focusControl = static_cast<int16_t>(box);
  // The text goes A, Ab, A, Ac, A, empty, empty, f. The third backspace in a row meets an empty
  // text and must leave it empty; the final Ctrl+S adds nothing.
  for (const char* key : {"A", "b", "\x08", "c", "\x08", "\x08", "\x08", "f", "\x13"}) {
    st().lastKey = key;
    TypeIntoTextBox(shell);
    EXPECT_EQ(st().lastKey, "") << key;  // "f" and Ctrl+S would open windows
  }
  EXPECT_EQ(st().controlText[box], "f");
  // The length is given because the key starts with a NUL, where a plain literal would end and
  // give an empty string.
  st().lastKey = std::string("\0;", 2);  // F1: swallowed, nothing typed
  TypeIntoTextBox(shell);
  EXPECT_EQ(st().controlText[box], "f");
  st().lastKey = "\t";
  TypeIntoTextBox(shell);
  EXPECT_EQ(st().focusControl, other);
}

TEST_F(CycleSteps, ADragStartsWhenTheHeldButtonIsThreePixelsFromWhereItWentDown) {
  OpenWindow(shell, {.kind = kKindMessage, .x = 100, .y = 100, .width = 200, .height = 100});
  const int w = st().currentWindow;
  // Window coordinates grow upwards, so y + height is the upper edge, and the title bar is pressed
  // 2 above it.
  const int top = st().windows.y[w] + st().windows.height[w];
  const struct {
    int dx, dy;  // the pointer from the press on the title bar
    int stepX;   // how far it went in the last cycle
    float previousClick;
    bool drags;
  } cases[] = {
      {2, 2, 2, 1, false},    {3, 0, 3, 1, true},
      {0, -3, 0, 1, true},    {5, 5, 5, 0, false},  // pressed only in this cycle
      {0, 0, 0, 1, false},                          //
      {6, 0, 1, 1, true},                           // a slow hand: a pixel a cycle
      {60, -90, 60, 1, true},                       // a quick one: off the title bar in one cycle
  };
  for (const auto& c : cases) {
    // A case that drags leaves the phase at Dragging, so each case starts from Idle again.
    st().dragState = DragPhase::Idle;
    st().leftPress = {.count = 1, .x = 200, .y = static_cast<int16_t>(top + 2)};
    st().mouseX = static_cast<int16_t>(200 + c.dx);
    st().mouseY = static_cast<int16_t>(top + 2 + c.dy);
    // The pointer of the last cycle lies stepX behind the present one. In the case {6, 0, 1, 1} it
    // moved only from 205 to 206, yet the drag starts, because the distance counts from the press
    // at 200.
    st().sys(sysPrevMouseX) = static_cast<float>(st().mouseX - c.stepX);
    st().sys(sysPrevMouseY) = st().mouseY;
    // With 0 the button was up in the last cycle, so {5, 5, 5, 0} does not drag although the
    // pointer is far enough away.
    st().sys(sysPrevClick) = c.previousClick;
    st().clickState.left = true;
    StartDrag(shell);
    EXPECT_EQ(st().dragState == DragPhase::Dragging, c.drags) << c.dx << "," << c.dy;
    if (c.drags) {
      EXPECT_EQ(st().dragWindow, w);
      // The window is held where the button went down.
      EXPECT_EQ(st().sys(sysDragOffsetX), 100);
    }
  }
}

TEST_F(CycleSteps, PlexTitleButtonsLightUpUnderThePointerAndAct) {
  st().themeStyle = 5;
  OpenWindow(shell, {.kind = kKindMessage, .x = 100, .y = 100, .width = 300, .height = 100});
  const int w = st().currentWindow;
  // The close cross starts at (x + w - 25, y + h - 2); the pointer over it lights it.
  st().mouseX = 380;
  st().mouseY = 200;
  HandleTitleBarButtons(shell);
  EXPECT_EQ(st().sys(sysHoverClose), 1);
  // The cross starts at 100 + 300 - 25 = 375 and 100 + 100 - 2 = 198. This pixel is 42 while lit
  // and 15 once the pointer has left.
  EXPECT_EQ(Pixel(375, 198), 42);
  EXPECT_EQ(st().sys(sysHoverOther), 0);
  st().mouseX = 115;  // over the minimise mark instead
  HandleTitleBarButtons(shell);
  EXPECT_EQ(st().sys(sysHoverClose), 0);
  EXPECT_EQ(Pixel(375, 198), 15);
  EXPECT_EQ(st().sys(sysHoverOther), 1);
  st().clickState.left = true;
  HandleTitleBarButtons(shell);
  EXPECT_EQ(st().windows.shown[w], kOpen)
      << "the button has been held since before the window opened";
  // A held button alone does nothing; it takes a higher press count for the click to act.
  ++st().leftPress.count;
  HandleTitleBarButtons(shell);
  EXPECT_EQ(st().windows.shown[w], kMinimised);
  EXPECT_EQ(st().currentWindow, 0);
}

TEST_F(CycleSteps, EntryIOfTheMinimisedListCoversItsSixteenLinesAndRestoresTheIthMinimised) {
  // Windows 1 to 5 open, 2, 4 and 5 minimised: entries 1 to 3, from y 430 - 16i to
  // 446 - 16i (a line two entries share goes to the upper one).
  for (int k = 1; k <= 5; ++k) {
    OpenWindow(shell, {.kind = kKindMessage, .x = 10, .y = 10, .width = 100, .height = 50});
    // The cases name windows by number, so the numbers have to be 1 to 5 in the order of opening.
    ASSERT_EQ(st().sys(sysLastWindow), k);
  }
  const int minimised[] = {2, 4, 5};
  const struct {
    int x, y;
    int restored;  // 0: none
  } cases[] = {
      {500, 430, 2}, {640, 415, 2}, {560, 414, 2}, {560, 413, 4},
      {560, 398, 4}, {560, 397, 5}, {560, 382, 5}, {560, 381, 0},  // entry 4: no fourth window
      {499, 420, 0}, {560, 431, 0},
  };
  for (const auto& c : cases) {
    // The case before may have restored one of the three, which would shift the entries of the
    // list.
    for (const int w : minimised) st().windows.shown[w] = kMinimised;
    st().sys(sysMinimisedList) = 1;
    st().currentWindow = 0;
    st().mouseX = static_cast<int16_t>(c.x);
    st().mouseY = static_cast<int16_t>(c.y);
    st().clickState.left = true;
    HandleTopRightCorner(shell);
    for (const int w : minimised) {
      // The other two must stay minimised. At y 397, for example, the pointer is on entry 3, from
      // 382 to 398, and the third minimised window is 5.
      EXPECT_EQ(st().windows.shown[w], w == c.restored ? kOpen : kMinimised) << c.x << "," << c.y;
    }
    EXPECT_EQ(st().currentWindow, c.restored) << c.x << "," << c.y;
    if (c.restored != 0) {
      EXPECT_EQ(st().zOrder[1], c.restored) << "to the front";
    }
  }
  // With the list closed the same lines restore nothing.
  st().sys(sysMinimisedList) = 0;
  st().currentWindow = 0;
  st().mouseX = 560;
  st().mouseY = 420;
  st().clickState.left = true;
  HandleTopRightCorner(shell);
  EXPECT_EQ(st().windows.shown[2], kMinimised);
}

TEST_F(CycleSteps, DispatchGivesTheCurrentWindowItsStep) {
  RecreateUserTables(st(), 4);
  int handled = 0;
  shell.windowKinds[kKindIconMenu].handler = [&](Shell& s) {
    ++handled;
    // The handler spoils the selection on purpose: the 4 expected at the end can only be there if
    // Dispatch sets it after the handler has run.
    s.state.selectedIcon = 0;
  };
  Dispatch(shell);  // the desktop is current: nothing runs
  EXPECT_EQ(handled, 0);
  OpenWindow(
      shell,
      {.kind = kKindFolder, .x = 10, .y = 10, .width = 100, .height = 100, .refA = IconRef(3)});
  Dispatch(shell);
  EXPECT_EQ(st().openFolder, 3);
  OpenWindow(
      shell,
      {.kind = kKindIconMenu, .x = 200, .y = 10, .width = 100, .height = 100, .refA = IconRef(4)});
  Dispatch(shell);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(st().selectedIcon, 4);  // the icon of the window current after the handler
}

TEST_F(CycleSteps, AnInputDialogAnswersOnceItsButtonIsPressed) {
  OpenWindow(shell, {.kind = kKindScriptWindow,
                     .x = 10,
                     .y = 10,
                     .width = 200,
                     .height = 100,
                     .refA = TaskRef(1)});
  // The dialog refers to the window that asked, and its answer is written to the content of that
  // window.
  const int asker = st().currentWindow;
  OpenWindow(shell, {.kind = kKindInputDialog,
                     .x = 250,
                     .y = 10,
                     .width = 200,
                     .height = 80,
                     .refA = AskerRef(asker)});
  const int dialog = st().currentWindow;
  // The dialog brings its text box, which has the focus, and its button.
  const int box = FindControl(st(), dialog, 1);
  const int button = FindControl(st(), dialog, 2);
  ASSERT_NE(box, 0);
  ASSERT_NE(button, 0);
  EXPECT_EQ(st().controls[box].kind, kControlTextBox);
  EXPECT_EQ(st().controls[button].kind, kControlButton);
  EXPECT_EQ(st().focusControl, box);
  // A long text, to show that the answer arrives at full length.
  st().controlText[box] = std::string(300, 'x');
  // The button is not pressed yet, so the dialog stays open and the asker has no answer.
  Dispatch(shell);
  EXPECT_EQ(st().windows.kind[dialog], kKindInputDialog);
  EXPECT_EQ(st().windows.content[asker], "");
  // A button value of 1 counts as pressed. The next dispatch hands over the text, frees the
  // dialog's window and makes the asker current again.
  st().controls[button].value = 1;
  Dispatch(shell);
  EXPECT_EQ(st().windows.kind[dialog], kKindFree);
  EXPECT_EQ(st().windows.content[asker], std::string(300, 'x'));
  EXPECT_EQ(st().currentWindow, asker);
}

TEST_F(CycleSteps, TasksAreSteppedThroughTheSchedulerOncePerCycle) {
  int steps = 0;
  shell.services.stepTasks = [&](Shell& s) {
    ++steps;
    // The scheduler leaves a task number behind, and the cycle has to set it back to 0 afterwards.
    s.state.currentTask = 7;
  };
  st().sys(sysImageDraw) = 1;
  RunPerCycleEvents(shell);
  RunPerCycleEvents(shell);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(st().currentTask, 0);
  EXPECT_EQ(st().sys(sysImageDraw), 0);
}

TEST_F(CycleSteps, AnUnusedTerminalLogsInThereAndTheSameTerminalChangesNothing) {
  // A negative number saves a login scene without a user for that terminal, as the first line of
  // task3.dat shows.
  for (int n = 1; n <= 4; ++n) shell.services.saveScene(shell, -n);
  EXPECT_TRUE(root.Read("C/VEROX/DATEN/SYSTEM/task3.dat").starts_with("-1,anmeld\r\n"));
  st().userId = 1;
  st().currentTty = 2;
  // Terminal 2 is already current, so neither the user nor the log-off flag may change.
  SwitchTerminal(shell, 2);
  EXPECT_EQ(st().sys(sysLogOff), 0);
  EXPECT_EQ(st().userId, 1);
  SwitchTerminal(shell, 3);
  EXPECT_EQ(st().currentTty, 3);
  // The file of terminal 3 holds no user, so the switch asks for a log-off, which leads to the
  // login there.
  EXPECT_EQ(st().sys(sysLogOff), 1);
}

TEST_F(CycleSteps, TheTrapReportsAnErrorAndHonoursTheAbortRequest) {
  ErrorTrap trap;
  EXPECT_FALSE(trap.Run(shell, [] { throw RuntimeError(kErrPermissionDenied); }));
  EXPECT_EQ(st().currentWindow, 0);  // 70 shows nothing
  EXPECT_FALSE(trap.Run(shell, [] { throw RuntimeError(kErrFileNotFound, "C:\\X.GSL"); }));
  const int report = st().currentWindow;
  EXPECT_EQ(st().windows.title[report], "Fehler");
  EXPECT_EQ(st().windows.content[report], ErrorWindowContent(53));
  st().tasks.taskFile[4] = "print 1";
  st().currentTask = 4;
  // The abort closes the report window, empties the task's file entry and takes back the request,
  // so the second call finds nothing to abort and returns false.
  st().sys(sysAbortTask) = 1;
  EXPECT_TRUE(AbortCurrentTask(shell));
  EXPECT_EQ(st().windows.kind[report], kKindFree);
  EXPECT_EQ(st().tasks.taskFile[4], "");
  EXPECT_EQ(st().sys(sysAbortTask), 0);
  EXPECT_FALSE(AbortCurrentTask(shell));
}

TEST_F(CycleSteps, ErrorsBeforeTheDesktopIsUpShowTheBoxAndWaitForAKey) {
  ErrorTrap trap;
  st().sys(sysErrorTextMode) = 1;
  st().sys(sysPlexColour) = 1;  // a theme whose palette the display can load again
  // The box would wait without end if no key were queued. That the key is gone afterwards shows
  // that the box was really up.
  machine.keyboard().PushCharacter('\r');
  trap.Run(shell, [] { throw RuntimeError(kErrReadPastEnd); });
  EXPECT_EQ(trap.Caught(), std::vector<int>{62});
  EXPECT_EQ(st().currentWindow, 0);  // no window
  EXPECT_FALSE(machine.keyboard().KeyWaiting());
  EXPECT_EQ(machine.video().mode(), VideoMode::Vesa640x480x256);
}

TEST_F(CycleSteps, AutorunStartsEveryItemOfItsLinesAndCommas) {
  std::vector<std::string> started;
  shell.services.launchTask = [&](Shell&, const std::string& file) {
    started.push_back(file);
    return 0;
  };
  root.Write("C/VEROX/DATEN/USER/U0/autorun.run", "");
  RunAutorun(shell);
  EXPECT_TRUE(started.empty());
  root.Write("C/VEROX/DATEN/USER/U0/autorun.run", "  A.GSL , B.EXE\r\n\r\nC:\\C.GSL  \r\n");
  RunAutorun(shell);
  // Blanks around an item are trimmed, and the empty line between the two filled ones starts
  // nothing.
  EXPECT_EQ(started, (std::vector<std::string>{"A.GSL", "B.EXE", "C:\\C.GSL"}));
}

TEST(LoginCheck, TheBuiltInDigestIsThatOfTheInstalledLoginProgram) {
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // 1000 characters run over many 64-byte blocks, where "abc" fits in one, so this also tests the
  // carrying of state between blocks.
  EXPECT_EQ(Sha256Hex(std::string(1000, 'a')).substr(0, 8), "41edece4");
  // The built-in digest is a constant: whoever changes the marker of the login program must change
  // it too, or the shell will refuse to run the program.
  EXPECT_EQ(Sha256Hex(CompanionMarker(kLoginProgram)), kLoginProgramDigest);
}

}  // namespace
}  // namespace verox
