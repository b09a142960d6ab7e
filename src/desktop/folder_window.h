#pragma once
// A folder window (kind 9): the icons that lie in its folder icon.

#include "core/shell.h"

namespace verox {

// Draws the folder title and the icons of window w's folder.
void DrawFolderContent(Shell& shell, int window);

// While the window is current, its folder is the open one (`openFolder`).
void OpenFolderOfWindow(Shell& shell, int window);

// An icon selected inside the window's folder is no longer selected once it closes.
void FolderWindowClosed(Shell& shell, int window);

}  // namespace verox
