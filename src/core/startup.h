#pragma once
// Start-up of the shell: from the program's start to the desktop and its cycle.

#include "core/shell.h"

namespace verox {

// Choices of the command line for this run.
struct StartOptions {
  bool demo = false;  // wallpaper and a few windows to look at
  int theme = 0;      // a frame style to use instead of the user's (0 = the user's)
};

// Runs the shell until the program ends (throws ProgramEnd).
[[noreturn]] void RunShell(Shell& shell, const StartOptions& options = {});

}  // namespace verox
