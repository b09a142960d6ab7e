// shell, dload and DOS: starting scripts and programs. A script becomes a task of its own;
// any other file opens in a DOS window; DOS runs a command line through the machine's
// command interpreter and waits for it.

#include "base/rounding.h"
#include "script/command_run.h"
#include "script/operands.h"
#include "script/script.h"
#include "script/statement_handlers.h"
#include "script/task_slots.h"

namespace verox {

void RunShell(Step& step, const Operands& o) {
  LaunchTask(step.shell, o[0].text);
}

void RunDload(Step& step, const Operands& o) {
  // Only a script can serve calls; a DOS window stays what it is.
  if (const int slot = LaunchTask(step.shell, o[0].text); slot != 0) {
    SetTaskState(step.shell, slot, kTaskDriver);
  }
}

void RunDos(Step& step, const Operands& o) {
  RunCommandLine(step.shell, o[0].text);
}

}  // namespace verox
