#pragma once
// The services of the script interpreter (core/services.h): task launch, the stepping of
// the tasks by the per-cycle events, the end of a task, and the reset of the task files at
// program start.

#include "core/shell.h"

namespace verox {

void FillScriptServices(Shell& shell);

}  // namespace verox
