#pragma once
// The content of a window: the window colour (252) over the whole window (but for what
// lies outside its frame's rounded corners), then what the window's kind draws (the
// window-kinds table).

#include "core/shell.h"

namespace verox {

// The content of the current window.
void DrawWindowContent(Shell& shell);

}  // namespace verox
