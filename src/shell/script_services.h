#pragma once
// The services of the script interpreter (core/services.h): task launch and the stepping
// of the tasks by the per-cycle events.

#include "core/shell.h"

namespace verox {

void FillScriptServices(Shell& shell);

}  // namespace verox
