// The scheduler: priorities, states, terminals, and tasks that end or loop for ever.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "screen/background.h"
#include "script/task_slots.h"
#include "script_fixture.h"

namespace verox {
namespace {

class Scheduler : public testing::ScriptTest {
 protected:
  // n counts the loop turns. A label takes no step of its own, so dim is followed at once by the
  // addition, and then addition and goto alternate.
  static constexpr const char* kCounter =
      "dim n : number\nstart:\n+ %n%, %n%, 1\ngoto start\nend script";
  int Steps(int slot) { return State(slot).programCounter; }
};

TEST_F(Scheduler, EachTaskMakesAsManyStepsAsItsPriority) {
  const int a = Start(kCounter, "A.GSL"), b = Start(kCounter, "B.GSL"),
            c = Start(kCounter, "C.GSL");
  // The third character of the task state is the priority. Started tasks have 1, so a keeps that
  // while b and c get 2 and 4 steps a cycle.
  shell.state.tasks.taskState[b][2] = '2';
  shell.state.tasks.taskState[c][2] = '4';
  RunScheduler(shell);  // dim, then the counting loop
  const std::string counts[] = {Var(a, "n"), Var(b, "n"), Var(c, "n")};
  // Eight cycles give 8, 16 and 32 steps. All are even, so each task makes whole turns, 4, 8 and
  // 16, wherever in the loop it stood.
  for (int cycle = 0; cycle < 8; ++cycle) RunScheduler(shell);
  // Each loop turn is two statements: the addition and the goto.
  EXPECT_EQ(std::stoi(Var(a, "n")) - std::stoi(counts[0]), 4);
  EXPECT_EQ(std::stoi(Var(b, "n")) - std::stoi(counts[1]), 8);
  EXPECT_EQ(std::stoi(Var(c, "n")) - std::stoi(counts[2]), 16);
  EXPECT_EQ(shell.state.currentTask, 0);
}

TEST_F(Scheduler, AFrozenTaskKeepsItsPlace) {
  const int slot = Start(kCounter);
  for (int cycle = 0; cycle < 5; ++cycle) RunScheduler(shell);
  const TaskState frozen = State(slot);
  SetTaskState(shell, slot, 2);
  for (int cycle = 0; cycle < 5; ++cycle) RunScheduler(shell);
  EXPECT_EQ(State(slot).programCounter, frozen.programCounter);
  EXPECT_EQ(Var(slot, "n"), frozen.variables[1].value);
  SetTaskState(shell, slot, 1);
  RunScheduler(shell);
  EXPECT_EQ(State(slot).programCounter, frozen.programCounter + 1);
}

TEST_F(Scheduler, AnEndlessLoopCostsItsPriorityPerCycle) {
  // A loop of labels and jumps still executes one statement per step.
  const int slot = Start("top:\ngoto top\nend script");
  shell.state.tasks.taskState[slot][2] = '4';
  for (int cycle = 0; cycle < 1000; ++cycle) RunScheduler(shell);
  EXPECT_EQ(StateOf(shell, slot), 1);
  EXPECT_EQ(State(slot).programCounter, 1);  // after each goto: the label's line
}

TEST_F(Scheduler, AnEndedTaskIsNotSteppedAgainInItsCycle) {
  const int slot = Start("dim a : number\n%a% = %nirgends%\n%a% = 5\nend script");
  shell.state.tasks.taskState[slot][2] = '4';
  RunScheduler(shell);
  EXPECT_TRUE(shell.state.tasks.taskFile[slot].empty());
  EXPECT_EQ(State(slot).programCounter, 2);
  EXPECT_EQ(shell.state.sys(sysTaskCount), 0);
}

TEST_F(Scheduler, AWaitingTaskMakesNoFurtherStepsInItsCycle) {
  const int slot = Start("dim n : number\nmsgbox Halt\n%n% = 1\nend script");
  shell.state.tasks.taskState[slot][2] = '4';
  RunScheduler(shell);
  EXPECT_EQ(StateOf(shell, slot), 2);
  EXPECT_EQ(State(slot).programCounter, 2);
  EXPECT_EQ(Var(slot, "n"), "0");
}

TEST_F(Scheduler, TasksOfAnotherTerminalRunWithoutDrawing) {
  // Scenes as the scene files keep them: each terminal's window table.
  std::map<int, WindowTable> scenes;
  shell.services.saveScene = [&](Shell& s, int n) { scenes[n] = s.state.windows; };
  shell.services.loadScene = [&](Shell& s, int n) { s.state.windows = scenes[n]; };
  // A task belongs to the terminal that is current at its start, the second character of its
  // state.
  shell.state.currentTty = 2;
  const int slot = Start(
      "create.window \"Fern\", 100, 100\ndim n : number\nstart:\n+ %n%, %n%, 1\n"
      "box 0, 0, 50, 50, 4\ngoto start\nend script");
  shell.state.currentTty = 1;
  EXPECT_EQ(shell.state.tasks.taskState[slot], "121");
  DrawBackground(shell);
  const auto memory = machine.video().memory();
  const std::vector<uint8_t> screen(memory.begin(), memory.end());
  for (int cycle = 0; cycle < 20; ++cycle) RunScheduler(shell);
  // Without this, an untouched screen would also be what a task that never ran leaves behind.
  EXPECT_NE(Var(slot, "n"), "0");
  const auto after = machine.video().memory();
  EXPECT_TRUE(std::equal(after.begin(), after.end(), screen.begin()));  // nothing drawn here
  for (int w = 1; w <= kWindowSlots; ++w) EXPECT_EQ(shell.state.windows.kind[w], kKindFree);
  EXPECT_EQ(shell.state.sys(sysDrawSuspended), 0);
  // The window is in terminal 2's scene, where the user finds it.
  const int w = State(slot).taskWindow;
  ASSERT_NE(w, 0);
  EXPECT_EQ(scenes[2].kind[w], kKindScriptWindow);
  EXPECT_EQ(State(slot).windowTitle, "Fern");
}

TEST_F(Scheduler, EndingAFreeSlotAgainCountsNothing) {
  const int a = Start(kCounter, "A.GSL");
  Start(kCounter, "B.GSL");
  EXPECT_EQ(shell.state.sys(sysTaskCount), 2);
  SetTaskState(shell, a, 0);
  // The count must go from 2 to 1 and stay there: a second decrement for the freed slot would hide
  // that B still runs.
  SetTaskState(shell, a, 0);
  EXPECT_EQ(shell.state.sys(sysTaskCount), 1);
}

}  // namespace
}  // namespace verox
