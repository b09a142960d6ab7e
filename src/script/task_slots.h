#pragma once
// The task slots 1 to 20: `taskFile` (the script, empty = free) and `taskState`, three
// digits: the state, the terminal the task was started on and its priority (1 to 4,
// statements per cycle).

#include "core/shell.h"

namespace verox {

enum TaskStateDigit : int { kTaskEnded = 0, kTaskActive = 1, kTaskWaiting = 2, kTaskDriver = 3 };

bool IsTaskSlot(int slot);
// The state digit of a slot in use; kTaskEnded for a free slot.
int StateOf(const Shell& shell, int slot);
int TerminalOf(const Shell& shell, int slot);
int PriorityOf(const Shell& shell, int slot);
void SetPriority(Shell& shell, int slot, int priority);

// Whether a free window slot is left for a window to open.
bool HasFreeWindowSlot(const Shell& shell);

}  // namespace verox
