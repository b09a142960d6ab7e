#pragma once
// The icon menu (kind 8): the pop-up menu of one icon (IconOfWindow), opened by a right click on
// it. From the bottom: "Delete", "Properties", "Move", the configurable entries of the
// user's menu file (refB of them, option "Konfigurierbares Iconmenü", system value 31),
// and "Open" for a folder icon or "Execute" for any other. Each entry is a push button at
// x 10 with its label at x 39; rows are 20 pixels apart.

#include <optional>

#include "base/runtime_error.h"
#include "core/shell.h"

namespace verox {

// Opens the menu of icon i at the pointer. What went wrong while reading the menu file is
// handed back, to be raised once the menu is open.
std::optional<RuntimeError> OpenIconMenu(Shell& shell, int icon);

void DrawIconMenuContent(Shell& shell, int window);

// One step of the current icon menu: a click on an entry's button carries it out.
void IconMenuHandler(Shell& shell);
// After the step: the icon of the window current now (the menu, or what its entry opened)
// is the selected one.
void SelectIconOfCurrentWindow(Shell& shell, int menu);

}  // namespace verox
