#pragma once
// Start-up of the shell: from the program's start to the desktop and its cycle.

#include <functional>

#include "core/shell.h"

namespace verox {

// What the program that starts the shell adds to this run (the demonstration desktop,
// say); nothing of it is saved.
struct StartOptions {
  // After the user's profile is loaded, before the mouse and the display are set up.
  std::function<void(Shell&)> profileLoaded;
  // Once the desktop is up, before the first cycle.
  std::function<void(Shell&)> desktopUp;
};

// Runs the shell until the program ends (throws ProgramEnd).
[[noreturn]] void RunShell(Shell& shell, const StartOptions& options = {});

}  // namespace verox
