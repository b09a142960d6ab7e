#pragma once
// What a script asks of the rest of the shell that lies outside the interpreter: running
// a command line with the command interpreter, and creating a desktop icon.

#include <string>

#include "core/shell.h"

namespace verox {

// Runs the command line with the machine's command interpreter and waits for it. No host
// shell ever sees it.
void RunCommandLine(Shell& shell, const std::string& commandLine);

// A new desktop icon at (x, y) that opens `target`, with its label and picture.
void CreateShortcutIcon(Shell& shell, int x, int y, const std::string& target,
                        const std::string& label, const std::string& picture);

}  // namespace verox
