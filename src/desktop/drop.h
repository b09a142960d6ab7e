#pragma once
// The drop of a drag (the pointer at mouseX, mouseY), see drag_and_drop.h.

#include "core/shell.h"

namespace verox {

// Moves the dragged window, or moves (or copies) the dragged icon. A folder icon is not
// put into its own folder, nor into a folder that lies in it: it stays where it was.
// When the icon's file cannot be written, the icon stays where it was too.
void Drop(Shell& shell);

}  // namespace verox
