#pragma once
// The entries of the window-kinds table (core/window_kinds.h) for the kinds the shell has
// today: their frame titles and minimised titles, the input dialog, and the kinds of the
// subsystems (the desktop's menus and folder windows, the script windows, the message
// windows, the system menu and the DOS windows).

#include "core/shell.h"

namespace verox {

void FillWindowKinds(Shell& shell);

}  // namespace verox
