#pragma once
// The pop-up menus of the desktop and of folder windows: a right click opens the icon
// menu of the icon under it, or the desktop menu; a click released outside an open menu
// closes it.

#include "core/shell.h"

namespace verox {

// The right click of the desktop step: closes a menu that is still open, opens the icon
// menu of the selected icon (or the desktop menu when none is selected), then waits until
// the right and then the left button are released. An error met while reading the menu
// file is raised once the menu is open.
void OpenMenu(Shell& shell);

// Closes the open menus (kinds 3 and 8) when the left button was let go in this cycle
// with the pointer outside them (title bar included). A window other than the menu that
// was current stays current.
void CloseMenusReleasedElsewhere(Shell& shell, bool buttonDown);

}  // namespace verox
