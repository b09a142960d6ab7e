#pragma once
// The content of a folder window (kind 9): the icons that lie in its folder icon.

#include "core/shell.h"

namespace verox {

// Draws the folder title and the icons of window w's folder (refA).
void DrawFolderContent(Shell& shell, int window);

}  // namespace verox
