#pragma once
// The Script-Manager (kind 14): the list of tasks and the actions on them.

#include "core/shell.h"
#include "core/window_opening.h"

namespace verox {

void DrawScriptManager(Shell& shell, int window);
// A window opened in the expanded form (refB 1) is made wide enough for its table.
void OpenScriptManager(Shell& shell, int window, const WindowSpec& spec);
// One step of the handler of the current window, a Script-Manager.
void RunScriptManager(Shell& shell);

}  // namespace verox
