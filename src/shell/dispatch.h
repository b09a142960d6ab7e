#pragma once
// Dispatch: the current window's one step of work (main loop step 15), by its kind in the
// window-kinds table: what the kind does before its handler, the handler, and what it does
// after it. Nothing while the desktop is current.

#include "core/shell.h"

namespace verox {

void Dispatch(Shell& shell);

}  // namespace verox
