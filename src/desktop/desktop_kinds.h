#pragma once
// The desktop's window kinds in the window-kinds table: what the desktop menu (3), the
// file manager (5), the icon menu (8) and folder windows (9) draw, the handlers of the
// menus and the file manager, and the controls a file manager opens with. The titles stay
// as the shell fills them.

#include "core/shell.h"

namespace verox {

void FillDesktopKinds(Shell& shell);

}  // namespace verox
