#pragma once
// Which icon a click meets. Icons are hit only in a window that shows icons: the desktop,
// whose icons lie in no folder, or a folder window, whose icons lie in its open folder.

#include "core/shell.h"

namespace verox {

// Whether the current window shows icons (the desktop or a folder window).
bool ShowsIcons(const Shell& shell);

// The first of icons 1 to iconCount of the open folder whose box holds (x, y) in the
// current window: the icon's corner plus the window's to 25 pixels more, both edges
// included. 0 when none is hit or the current window shows no icons.
int HitIcon(const Shell& shell, int x, int y);

}  // namespace verox
