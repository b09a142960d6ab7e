#include "shell/script_services.h"

#include "script/script.h"
#include "shell/screenshot.h"

namespace verox {

void FillScriptServices(Shell& shell) {
  // Started by its name, the screenshot program takes the desktop as it is shown.
  shell.services.launchTask = [](Shell& s, const std::string& file) {
    if (!IsScreenshotCommand(file)) return LaunchTask(s, file);
    TakeScreenshot(s);
    return 0;
  };
  shell.services.stepTasks = RunScheduler;
  shell.services.resetTaskFiles = ResetTaskFiles;
  shell.services.endTask = [](Shell& s, int slot) { SetTaskState(s, slot, 0); };
  shell.services.messageClosed = ScriptMessageClosed;
}

}  // namespace verox
