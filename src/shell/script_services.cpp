#include "shell/script_services.h"

#include "script/script.h"

namespace verox {

void FillScriptServices(Shell& shell) {
  shell.services.launchTask = LaunchTask;
  shell.services.stepTasks = RunScheduler;
  shell.services.resetTaskFiles = ResetTaskFiles;
  shell.services.endTask = [](Shell& s, int slot) { SetTaskState(s, slot, 0); };
  shell.services.messageClosed = ScriptMessageClosed;
}

}  // namespace verox
