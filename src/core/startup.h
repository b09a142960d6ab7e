#pragma once
// Start-up of the shell: from the program's start to the desktop and its cycle.

#include "core/shell.h"

namespace verox {

// Runs the shell until the program ends (throws ProgramEnd).
[[noreturn]] void RunShell(Shell& shell);

}  // namespace verox
