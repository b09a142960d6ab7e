#pragma once
// Starting a drag: the pointer is confined to where the dragged thing may go and the drag
// state is set (DragPhase::Dragging). A drag started with the button held (system value 14 = 1)
// drops when the button is let go; one started by a key or a menu entry drops at the
// next click.

#include "core/shell.h"

namespace verox {

enum class DragHold { ButtonHeld, UntilClick };

// An icon drag of icon i: the pointer stays within x 25 to 640, y 0 to 455 (driver).
void StartIconDrag(Shell& shell, int icon, DragHold hold);

// A window drag of window w; offsetX is the distance from the pointer to the window's
// right edge (system value 40). The pointer stays within x 0 to 613, y 0 to 478.
void StartWindowDrag(Shell& shell, int window, DragHold hold, int offsetX);

}  // namespace verox
