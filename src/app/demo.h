#pragma once
// The demonstration desktop: the user's desktop with a wallpaper and a few windows open,
// to show the themes (verox --demo [--theme N]). Nothing of it is saved.

#include "core/shell.h"
#include "shell/startup.h"

namespace verox {

// The look of the installed theme with this frame style (colours and style) for this
// run; only the frame style when no theme has it.
void UseTheme(Shell& shell, int frameStyle);

// Switches a wallpaper on for this run (the waves, or else the first picture of the
// wallpaper folder).
void UseDemoWallpaper(Shell& shell);

// Opens a folder window and two message windows and redraws the desktop.
void OpenDemoWindows(Shell& shell);

// The start of a run with the theme of this frame style (0: the user's own) and, when
// asked, the demonstration desktop.
StartOptions DemoStart(bool demo, int frameStyle);

}  // namespace verox
