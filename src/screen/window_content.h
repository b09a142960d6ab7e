#pragma once
// The content of a window: the window colour (252) over the whole window (but for what
// lies outside its frame's rounded corners), then what the window's kind draws (the
// window-kinds table).

#include "core/shell.h"

namespace verox {

// The content of the current window.
void DrawWindowContent(Shell& shell);

// The content of the current window and then its frame, which the content's window colour
// covers in the frames drawn inside the window: a window that shows something new.
void RedrawCurrentWindow(Shell& shell);

}  // namespace verox
