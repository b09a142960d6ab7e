#pragma once
// The demonstration desktop: the user's desktop with a wallpaper and a few windows open,
// to show the themes (verox --demo [--theme N]). Nothing of it is saved.

#include "core/shell.h"

namespace verox {

// The look of the installed theme with this frame style (colours and style) for this
// run; only the frame style when no theme has it.
void UseTheme(Shell& shell, int frameStyle);

// Switches a wallpaper on for this run (the waves, or else the first picture of the
// wallpaper folder).
void UseDemoWallpaper(Shell& shell);

// Opens a folder window and two message windows and redraws the desktop.
void OpenDemoWindows(Shell& shell);

}  // namespace verox
