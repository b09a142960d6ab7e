#pragma once
// The system error dialog: where every run-time error that a procedure does not handle
// itself ends. While the desktop runs it is a message window ("Fehler") that does not
// stop the shell; during start-up, and while an error window is still open (system value
// 50 is 1), it is a full-screen text-mode box that waits for a key:
//
//   Ctrl+V  ends the program at once
//   Enter   goes on
//   Tab     goes on after freeing the current window's slot and emptying the current
//           task's program (the recovery of a window or task that keeps failing)
//
// After the box the desktop display comes back with its background; the windows are drawn
// again by the next cycle.

#include "core/shell.h"

namespace verox {

// Shows the dialog for run-time error `number` (0: called without an error), in the box
// or as the error window. Returns when the user goes on (box) or at once (window); ends the
// program (ProgramEnd) on Ctrl+V.
void ShowSystemError(Shell& shell, int number);

// The text-mode box. When the mouse that was set up no longer answers a reset, the box
// says so instead and Enter ends the program after the closing message.
void ShowErrorBox(Shell& shell, int number);

// The error window: a message window of 400 x 200 at 160, 160 titled "Fehler"; from now
// on a further error shows in the box until the window's button closes it.
void OpenErrorWindow(Shell& shell, int number);

}  // namespace verox
