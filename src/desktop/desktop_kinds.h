#pragma once
// The desktop's window kinds, declared whole: the desktop menu (3), the file manager (5),
// the icon menu (8) and folder windows (9), with their titles, what they draw and do, and
// what a folder window does as it becomes current and as it closes.

#include "core/shell.h"

namespace verox {

void FillDesktopKinds(Shell& shell);

}  // namespace verox
