#pragma once
// The whole desktop on top of its background: the corner buttons, the list of
// minimised windows, the icons, every open window from the back to the front, the
// banner.

#include <string>

#include "core/shell.h"

namespace verox {

void RedrawDesktop(Shell& shell);

// The list of minimised windows at the top right: a button face with one title per
// minimised window, in slot order. The cursor is the caller's business.
void DrawMinimisedList(Shell& shell);
// The entry of that list (from 1) that a click at (x, y) falls on: entry k covers x 500
// to 640, y 430 - 16k to 446 - 16k, and a line two entries share is the upper one's. 0 off
// the entries.
int MinimisedEntryAt(int x, int y);
// The k-th window in slot order that is minimised; 0 when there are fewer.
int MinimisedWindow(const SharedState& state, int k);

// The entry of a window in the list of minimised windows.
std::string MinimisedTitle(const Shell& shell, int window);

}  // namespace verox
