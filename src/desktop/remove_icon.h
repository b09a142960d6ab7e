#pragma once
// Removing an icon for good (the Delete key and the icon menu's "Delete").

#include "core/shell.h"

namespace verox {

// Empties icon i's file and the icon. A folder icon first loses what lies in it, folders
// in it included, and its folder window closes (without a redraw: the caller redraws).
// The selection is cleared when it was among the removed icons.
void RemoveIcon(Shell& shell, int icon);

}  // namespace verox
