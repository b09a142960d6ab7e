#pragma once
// The demonstration desktop: the user's desktop with a wallpaper and a few windows open,
// to show the themes (verox --demo [--theme N]). Nothing of it is saved.

#include "core/shell.h"

namespace verox {

// Switches the wallpaper on (the first picture of the wallpaper folder) for this run.
void UseDemoWallpaper(Shell& shell);

// Opens a folder window and two message windows and redraws the desktop.
void OpenDemoWindows(Shell& shell);

}  // namespace verox
