/*
 * Reads and changes the digit string of a task slot. The three getters share Digit, which answers
 * 0 for whatever it cannot read, and SetTaskState rewrites the first digit or, for the ended
 * state, frees the slot and lowers the task count.
 */
#include "script/task_slots.h"

#include "script/script.h"

namespace verox {
namespace {

// In a slot in use, "132" gives state 1, terminal 3 and priority 2; a shorter string gives 0 for
// the digits it lacks.
int Digit(const Shell& shell, int slot, std::size_t position) {
  if (!IsTaskSlot(slot)) return 0;
  const std::string& state = shell.state.tasks.taskState[slot];
  if (shell.state.tasks.taskFile[slot].empty() || state.size() <= position) return 0;
  const char c = state[position];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

bool IsTaskSlot(int slot) {
  return slot >= 1 && slot <= kTaskSlots;
}

int StateOf(const Shell& shell, int slot) {
  return Digit(shell, slot, 0);
}
int TerminalOf(const Shell& shell, int slot) {
  return Digit(shell, slot, 1);
}
int PriorityOf(const Shell& shell, int slot) {
  return Digit(shell, slot, 2);
}

void SetPriority(Shell& shell, int slot, int priority) {
  std::string& state = shell.state.tasks.taskState[slot];
  // The priority has to be one digit: 10 would be stored as ':', which Digit reads back as 0.
  if (state.size() >= 3) state[2] = static_cast<char>('0' + priority);
}

void SetTaskState(Shell& shell, int slot, int state) {
  if (!IsTaskSlot(slot)) return;
  TaskSlots& tasks = shell.state.tasks;
  // A free slot has no task to change; ending it again would count a task twice.
  if (tasks.taskFile[slot].empty() || tasks.taskState[slot].empty()) return;
  if (state != kTaskEnded) {
    tasks.taskState[slot][0] = static_cast<char>('0' + state);
    return;
  }
  tasks.taskFile[slot].clear();
  tasks.taskState[slot].clear();
  float& count = shell.state.sys(sysTaskCount);
  count = std::max(0.0f, count - 1);
}

bool HasFreeWindowSlot(const Shell& shell) {
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (shell.state.windows.kind[w] == kKindFree) return true;
  }
  return false;
}

}  // namespace verox
