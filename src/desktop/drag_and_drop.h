#pragma once
// Dragging and dropping icons and windows, one step a cycle after the main loop has
// started a drag (DragPhase::Dragging) or seen its drop (DragPhase::DropPending):
//
//   a window drop   moves the window to the outline;
//   an icon drop    puts the icon into the folder window under the pointer (when it lies
//                   inside it), onto the desktop otherwise, and saves its file; onto a
//                   file manager window it copies the icon's file into the folder shown
//                   there and leaves the icon where it was.
// After a drop the pointer is free again and the desktop is drawn anew.

#include "core/shell.h"

namespace verox {

// The outline while dragging, the drop when it is pending.
void DragAndDrop(Shell& shell);

// Ends a drag without a drop (Esc): the screen under the outline is put back as it was,
// the drag state is cleared, the pointer freed and the desktop redrawn.
void CancelDrag(Shell& shell);

}  // namespace verox
