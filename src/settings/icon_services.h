#pragma once
// The icon files as the desktop reaches them, through the services of the shell.

#include "core/shell.h"

namespace verox {

// Fills saveIcon, deleteIcon, createIcon and reloadIcons of shell.services.
void FillIconServices(Shell& shell);

}  // namespace verox
