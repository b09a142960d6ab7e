#pragma once
// Running a command line for a script (filecopy, DOS): through the machine's command
// interpreter, which never hands it to a host shell.

#include <string>

#include "core/shell.h"

namespace verox {

// Runs the command line and waits for it.
void RunCommandLine(Shell& shell, const std::string& commandLine);

}  // namespace verox
