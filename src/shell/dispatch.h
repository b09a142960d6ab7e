#pragma once
// Dispatch: the current window's one step of work (main loop step 15), by its kind in the
// window-kinds table. Nothing while the desktop is current. Around the table's handlers:
// icon properties and the icon picture choice take their icon (refA) as `selectedIcon`
// first; the icon menu hands the icon of the window current after it to `selectedIcon`;
// a folder window has no handler but makes its folder icon `openFolder`.

#include "core/shell.h"

namespace verox {

void Dispatch(Shell& shell);

// The input dialog (kind 15): once its confirm button (control order 2) is pressed, the
// text of its text box (order 1) goes into `content` of the window that asked (refA),
// the dialog closes and that window becomes current.
void InputDialogHandler(Shell& shell);

}  // namespace verox
