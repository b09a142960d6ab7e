#pragma once
// The window manager (kind 13): the list of the open windows, one row per window in slot
// order, minimised ones included. A click on a row chooses that window (refA, 0 = none);
// "Close window" closes the chosen one and "Cancel" closes the window manager. The window
// is 80 pixels high plus 20 per window in use and follows that number from cycle to cycle.
//
// Relative to the window's lower-left corner (height h): row k (k from 1) from h - 20k - 20
// to h - 20k - 5, hit from x 10 to the right edge; "Close window" 45 x 20 at (10, 10),
// shown only while a window is chosen; "Cancel" 45 x 20 at (165, 10).

#include <string>

#include "core/shell.h"

namespace verox {

inline constexpr int kWindowManagerRowLength = 35;

// 80 + 20 for every window slot in use.
int WindowManagerHeight(const Shell& shell);

// The row of window w: its kind's list title ("Fenster" for a kind without one), at most
// 35 characters.
std::string WindowManagerRow(const Shell& shell, int window);

void DrawWindowManagerContent(Shell& shell, int window);

// One step of the current window manager.
void WindowManager(Shell& shell);

}  // namespace verox
