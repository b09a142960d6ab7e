#pragma once
// The Script-Manager (kind 14): the list of tasks and the actions on them.

#include "core/shell.h"

namespace verox {

void DrawScriptManager(Shell& shell, int window);
// One step of the handler of the current window, a Script-Manager.
void RunScriptManager(Shell& shell);

}  // namespace verox
