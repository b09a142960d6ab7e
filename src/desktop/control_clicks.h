#pragma once
// Clicks on the controls of the current window (the control table), while nothing is
// dragged:
//   text box     takes the keyboard focus
//   push button  shown pressed until the button is let go; its value becomes 1 for the
//                window's handler
//   selector     its arrow buttons step to the entry before or after (as far as there
//                are entries)
//   list         scrolls, opens a folder or chooses an entry (desktop/list_control.h)
//   check box    its value changes between 0 and 1
// Everything but the text box waits for the button to be let go, so that a click acts
// once however long it is held.

#include "core/shell.h"

namespace verox {

void ClickControls(Shell& shell);

}  // namespace verox
