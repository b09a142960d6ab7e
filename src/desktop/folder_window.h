#pragma once
// The content of a folder window (kind 9): the icons that lie in its folder icon.

#include "core/shell.h"

namespace verox {

// Draws the folder title and the icons of the current window's folder (refA).
void DrawFolderContent(Shell& shell);

}  // namespace verox
