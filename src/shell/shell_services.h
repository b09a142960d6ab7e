#pragma once
// The services table's entries that the shell fills itself until the subsystems that
// serve them fill their own: the terminal files in their no-user form.

#include "core/shell.h"

namespace verox {

void FillShellServices(Shell& shell);

}  // namespace verox
