#pragma once
// The parts of the window-kinds table that the programs-and-dialogs subsystem serves:
//
//   kind 1  (icon properties) its controls and content; IconProperties
//   kind 7  (message window)  its markup content and its button
//   kind 10 (system menu)     its buttons and the quick start part; SystemMenu
//   kind 12 (DOS window)      RunDosWindow
//   kind 13 (window manager)  its list of the open windows; WindowManager
//   kind 16 (icon picture)    the grid of pictures; IconPictureSelection

#include "core/shell.h"

namespace verox {

void FillSystemWindowKinds(Shell& shell);

}  // namespace verox
