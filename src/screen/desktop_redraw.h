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

// The entry of a window in the list of minimised windows.
std::string MinimisedTitle(const Shell& shell, int window);

}  // namespace verox
