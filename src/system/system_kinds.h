#pragma once
// The parts of the window-kinds table that the programs-and-dialogs subsystem serves:
//
//   kind 7  (message window)  its markup content and its button
//   kind 10 (system menu)     its buttons and the quick start part; SystemMenu
//   kind 12 (DOS window)      RunDosWindow

#include "core/shell.h"

namespace verox {

void FillSystemWindowKinds(Shell& shell);

}  // namespace verox
