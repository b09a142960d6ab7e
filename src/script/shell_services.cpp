#include "script/shell_services.h"

#include "platform/command_interpreter.h"

namespace verox {

void RunCommandLine(Shell& shell, const std::string& commandLine) {
  shell.machine.comspec().Run(commandLine);
  // The command may have changed any file, scripts included.
  shell.state.script.lines.Clear();
}

void CreateShortcutIcon(Shell&, int, int, const std::string&, const std::string&,
                        const std::string&) {}

}  // namespace verox
