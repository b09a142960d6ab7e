#pragma once
// The quit dialog of the system menu: the whole screen turns grey and a box asks whether
// to leave. "Quit" ends the program; the button labelled "Save" / "State" first saves the
// scene for the next login (SAFERECV.DAT, the restore flag set); the close button at the
// box's top right goes back to the desktop, with its colours as they were.

#include "core/shell.h"

namespace verox {

// Returns only when the dialog is closed without quitting (ProgramEnd otherwise).
void QuitDialog(Shell& shell);

// Saves the scene for the next login and ends the program.
[[noreturn]] void SaveForNextLogin(Shell& shell);

}  // namespace verox
