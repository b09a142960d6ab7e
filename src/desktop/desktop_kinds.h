#pragma once
// The desktop's window kinds in the window-kinds table: what the desktop menu (3), the
// icon menu (8) and folder windows (9) draw, and the handlers of the two menus. The
// titles stay as the shell fills them.

#include "core/shell.h"

namespace verox {

void FillDesktopKinds(Shell& shell);

}  // namespace verox
