#pragma once
// The window kinds of the programs-and-dialogs subsystem, declared whole, titles and all:
//
//   kind 1  (icon properties) its controls and content; IconProperties
//   kind 7  (message window)  its markup content and its button; its closing is told to
//                             the scripts (Services::messageClosed)
//   kind 10 (system menu)     its fixed place, its buttons and the quick start part
//   kind 12 (DOS window)      RunDosWindow
//   kind 13 (window manager)  its list of the open windows; WindowManager
//   kind 16 (icon picture)    the grid of pictures; IconPictureSelection
// Icon properties and the picture selection make their icon the selected one before
// each of their steps.

#include "core/shell.h"

namespace verox {

void FillSystemWindowKinds(Shell& shell);

}  // namespace verox
