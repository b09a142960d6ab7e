#pragma once
// The desktop's part of every cycle (the main loop's step 9): the mouse is read, a click
// selects and highlights the icon under it, two clicks within 0.2 seconds open it, both
// buttons together close the current window, a right click opens the icon menu or the
// desktop menu, and clicks reach the controls of the current window.

#include "core/shell.h"

namespace verox {

void DesktopStep(Shell& shell);

}  // namespace verox
