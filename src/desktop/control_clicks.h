#pragma once
// Clicks on the controls of the current window (the control table): a push button under a
// click is shown pressed until the button is let go, and its value becomes 1 for the
// window's handler.

#include "core/shell.h"

namespace verox {

void ClickControls(Shell& shell);

}  // namespace verox
