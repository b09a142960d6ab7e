#pragma once
// The services of the programs-and-scenes subsystem (core/services.h): the scene files
// that the terminal switch, the start-up and the windows of other terminals' tasks use.

#include "core/shell.h"

namespace verox {

void FillSystemServices(Shell& shell);

}  // namespace verox
