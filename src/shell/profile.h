#pragma once
// Loading the logged-in user's profile: the user-dependent tables made afresh, the
// configuration, the icons, the cursor picture and the DOS routine.

#include "core/shell.h"

namespace verox {

// For `userId`: reads dims.num, re-creates the system values, strings and icon table,
// reads the settings and icons, the cursor and the DOS routine, and clears the windows.
void LoadProfile(Shell& shell);

}  // namespace verox
