#pragma once
// One step of a task: the state it loaded and the statement it executes. Statements work
// on `task` and, through GraphicsList, on the graphics list; the step saves both when the
// statement is done.

#include <optional>
#include <string>

#include "core/shell.h"
#include "script/task_state.h"

namespace verox {

struct Step {
  Step(Shell& s, int slotNumber) : shell(s), slot(slotNumber) {}

  Shell& shell;
  int slot;
  TaskState task;
  std::optional<std::string> graphics;  // the graphics list, once a statement needed it
  int window = 0;                       // taskWindow, or 0 when the task's terminal is not shown
  std::string statement;                // as typed, without its leading and trailing blanks
  std::string lower;                    // the working copy: the statement in lower case
  bool driverTask = false;              // a driver (state 3) running a call
  std::string driverCall;               // the sub a dcall asked for, run when the statement is done
  bool driverCallAsked = false;
};

// The task's graphics list for a statement that changes it: read from its file the first
// time in a step (a damaged file is script error 20), written when the step is saved.
std::string& GraphicsList(Step& step);

// The rest of the working copy after the statement word, blanks around it removed.
std::string RestOfStatement(const Step& step);

}  // namespace verox
