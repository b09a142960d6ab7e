#include "script/command_run.h"

#include "platform/machine.h"

namespace verox {

void RunCommandLine(Shell& shell, const std::string& commandLine) {
  shell.machine.comspec().Run(commandLine);
  // The command may have changed any file, scripts included.
  shell.state.script.lines.Clear();
}

}  // namespace verox
