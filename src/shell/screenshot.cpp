/*
 * Recognises the screenshot command, runs it, and reports the outcome in a message window
 * according to its exit status.
 */
#include "shell/screenshot.h"

#include "base/text_case.h"
#include "companions/companions.h"
#include "platform/machine.h"
#include "shell/per_cycle_events.h"

namespace verox {

// The whole line must match, letter case aside; with an argument added it does not.
bool IsScreenshotCommand(std::string_view commandLine) {
  return AsciiUpperCase(commandLine) == kScreenshotProgram;
}

void TakeScreenshot(Shell& shell) {
  // Used for the message only; the program is not given it.
  const std::string folder = AsciiUpperCase(shell.state.userFolder) + "MYFILES";
  if (shell.machine.comspec().Run(kScreenshotProgram) == 0) {
    ShowMessage(
        shell,
        "Screenshot taken(SCREENSH.PG2);;SCREENSH.PG2 and SCREENSH.PNG;are in MyFiles (Home):;" +
            folder);
  } else {
    ShowMessage(shell, "<w>No screenshot taken:;;" + folder + ";cannot be written.");
  }
}

}  // namespace verox
