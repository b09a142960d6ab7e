#pragma once
// The desktop menu (kind 3): the pop-up menu of the desktop background or of a folder
// window's background. Its four push buttons (controls 1 to 4, from the bottom) refresh
// the icons from their files, put the icons of the open folder on a 50-pixel grid, and
// make a new link or folder icon where the menu was opened. Its icon is the open folder
// (0 = the desktop), WindowUnderMenu the window the menu was opened over.

#include "core/shell.h"

namespace verox {

// Opens the menu at the pointer over the current window.
void OpenDesktopMenu(Shell& shell);

void DrawDesktopMenuContent(Shell& shell, int window);

// One step of the current desktop menu: a pressed button carries out its entry, and the
// menu closes.
void DesktopMenuHandler(Shell& shell);

// The grid line "Assign" puts a coordinate on: rounded down to a multiple of 50; the
// first line, 0, is taken as 50, since an icon file reads a 0 as a deleted icon.
int GridLine(int coordinate);

}  // namespace verox
