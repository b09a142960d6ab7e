#pragma once
// The entries of the window-kinds table (core/window_kinds.h) for the kinds the shell has
// today: their frame titles and minimised titles, the message window and the input
// dialog, and the desktop's own kinds (menus, folder windows) from the desktop.

#include "core/shell.h"

namespace verox {

void FillWindowKinds(Shell& shell);

}  // namespace verox
