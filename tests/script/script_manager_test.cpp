// The Script-Manager: its list, the selection, the priority box, Close Script., Freeze.

#include <gtest/gtest.h>

#include "base/rounding.h"
#include "screen/windows.h"
#include "script/task_slots.h"
#include "script_fixture.h"

namespace verox {
namespace {

// A manager of 400 x 160 at (100, 100) in the Plex frame: its heading at y 131 of the
// window, rows of tasks 18 pixels apart below, the buttons along the bottom at y 8 to 28.
class Manager : public testing::ScriptTest {
 protected:
  static constexpr int kX = 100, kY = 100;
  static constexpr const char* kLoop = "warte:\ngoto warte\nend script";

  int Open(bool allTerminals = false) {
    OpenWindow(shell, {.kind = kKindScriptManager,
                       .x = kX,
                       .y = kY,
                       .width = 400,
                       .height = 160,
                       .refB = allTerminals ? 1.0f : 0.0f});
    window = Floor(shell.state.sys(sysLastWindow));
    return window;
  }
  void Click(int x, int y) {
    shell.state.currentWindow = static_cast<int16_t>(window);
    shell.state.mouseX = static_cast<int16_t>(kX + x);
    shell.state.mouseY = static_cast<int16_t>(kY + y);
    shell.state.clickState.left = true;
    shell.windowKinds[kKindScriptManager].handler(shell);
    shell.state.clickState.left = false;
  }
  void ClickRow(int row) { Click(100, 131 - 18 * row + 8); }
  void ClickPriority(int row) { Click(366, 131 - 18 * row + 8); }
  void ClickClose() { Click(60, 18); }
  void ClickFreeze() { Click(160, 18); }
  int Selected() { return Floor(shell.state.windows.refA[window]); }
  int window = 0;
};

TEST_F(Manager, ARowSelectsItsTaskAndTheActionsActOnIt) {
  const int a = Start(kLoop, "A.GSL"), b = Start(kLoop, "B.GSL");
  Open();
  ClickRow(2);
  EXPECT_EQ(Selected(), b);
  ClickFreeze();
  EXPECT_EQ(StateOf(shell, b), kTaskWaiting);
  EXPECT_EQ(StateOf(shell, a), kTaskActive);
  ClickFreeze();  // now labelled Activate
  EXPECT_EQ(StateOf(shell, b), kTaskActive);
  ClickClose();
  EXPECT_TRUE(shell.state.tasks.taskFile[b].empty());
  EXPECT_EQ(shell.state.sys(sysTaskCount), 1);
  EXPECT_EQ(shell.state.currentWindow, window);
}

TEST_F(Manager, AFrozenTaskContinuesAfterActivate) {
  const int slot = Start("dim n : number\nrunde:\n+ %n%, %n%, 1\ngoto runde\nend script");
  for (int k = 0; k < 5; ++k) RunScheduler(shell);
  Open();
  ClickRow(1);
  ClickFreeze();
  const int line = State(slot).programCounter;
  for (int k = 0; k < 5; ++k) RunScheduler(shell);
  EXPECT_EQ(State(slot).programCounter, line);
  ClickFreeze();
  RunScheduler(shell);
  EXPECT_NE(State(slot).programCounter, line);
}

TEST_F(Manager, ThePriorityBoxStepsThePriorityRound) {
  const int slot = Start(kLoop);
  shell.state.tasks.taskState[slot][2] = '4';
  Open(true);
  ClickPriority(1);
  EXPECT_EQ(PriorityOf(shell, slot), 1);
  ClickPriority(1);
  EXPECT_EQ(PriorityOf(shell, slot), 2);
  // Without the expanded form there is no box: a click there only selects.
  shell.state.windows.refB[window] = 0;
  ClickPriority(1);
  EXPECT_EQ(PriorityOf(shell, slot), 2);
}

TEST_F(Manager, TasksOfOtherTerminalsAreListedOnlyInTheExpandedForm) {
  shell.state.currentTty = 2;
  const int other = Start(kLoop, "ZWEI.GSL");
  shell.state.currentTty = 1;
  const int own = Start(kLoop, "EINS.GSL");
  Open();
  ClickRow(1);
  EXPECT_EQ(Selected(), own);  // the only row
  ClickRow(2);
  EXPECT_EQ(Selected(), own);  // no second row
  Open(true);
  ClickRow(1);
  EXPECT_EQ(Selected(), other);
  // A user other than 0 cannot close another terminal's task.
  shell.state.userId = 1;
  ClickClose();
  EXPECT_FALSE(shell.state.tasks.taskFile[other].empty());
  shell.state.userId = 0;
  ClickClose();
  EXPECT_TRUE(shell.state.tasks.taskFile[other].empty());
}

TEST_F(Manager, CloseScriptClosesTheTasksWindows) {
  const int slot = Start("create.window \"W\", 200, 100\nwarte:\ngoto warte\nend script");
  RunScheduler(shell);
  Open();
  ClickRow(1);
  ClickClose();
  EXPECT_TRUE(shell.state.tasks.taskFile[slot].empty());
  for (int w = 1; w <= kWindowSlots; ++w) EXPECT_NE(shell.state.windows.kind[w], kKindScriptWindow);
  EXPECT_EQ(shell.state.windows.kind[window], kKindScriptManager);
}

}  // namespace
}  // namespace verox
