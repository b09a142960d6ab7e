#pragma once
// Start-up of the shell, in this order: the window kinds and services, the four terminal
// files reset to "no user", LDRIVE written with the last drive mapped, the restore flag taken, the
// login, the user's profile, the mouse (once per program start), the saved desktop or the user's
// autorun list, the desktop display, then the main loop. A log-off runs the login, the profile,
// autorun and the display again on the same terminal.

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

// The window kinds and the services between the subsystems, as at start-up.
void PrepareShell(Shell& shell);

// Runs the shell until the program ends (throws ProgramEnd).
[[noreturn]] void RunShell(Shell& shell, const StartOptions& options = {});

// The start-up steps up to the first cycle, without the main loop.
void StartShell(Shell& shell, const StartOptions& options = {});

// After a log-off: login, profile and autorun again, and the desktop display; true then.
// False when the login was left for a terminal with a user, whose desktop came back as it
// was left (its current window too).
bool Relogin(Shell& shell);

// Starts every item of the user's autorun file (items end at commas and line ends).
void RunAutorun(Shell& shell);

}  // namespace verox
