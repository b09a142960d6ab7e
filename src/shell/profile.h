#pragma once
// Loading the logged-in user's profile: the user-dependent tables made afresh, the
// configuration, the icons, the cursor picture and the DOS routine. A step that fails is
// reported and the next one goes on, so a damaged file costs only what it holds.

#include "core/shell.h"

namespace verox {

class ErrorTrap;

// For `userId`: reads dims.num, re-creates the system values, strings and icon table,
// reads the settings and icons, the cursor and the DOS routine, and clears the windows.
void LoadProfile(Shell& shell, ErrorTrap& trap);

}  // namespace verox
