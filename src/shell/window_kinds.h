#pragma once
// The entries of the window-kinds table (core/window_kinds.h) for the kinds the shell has
// today: their frame titles and minimised titles, and the contents of message and folder
// windows.

#include "core/shell.h"

namespace verox {

void FillWindowKinds(Shell& shell);

}  // namespace verox
