#pragma once
// The compatibility screen: a plain 640 x 480 16-colour screen for the programs of a DOS
// window, with a back button at the top left, the heading "Compatibility mode for SCREEN
// 12 applications in window mode", and the window's frame centred on the screen. Each
// click into the window runs its program, which may answer through the DOS window file
// (dos_reply.h). The shell waits in this screen's own loop until it ends.

#include "core/shell.h"

namespace verox {

// The heading of the screen.
inline constexpr const char* kCompatibilityHeading =
    "Compatibility mode for SCREEN 12 applications in window mode";

void RunCompatibilityScreen(Shell& shell, int window);

// The back button, the heading and DOS window w in its frame, centred.
void DrawCompatibilityScreen(Shell& shell, int window);

}  // namespace verox
