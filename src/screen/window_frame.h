#pragma once
// Window frames by theme, and the frame metrics other parts place content with.
//
//   theme               1   2   3   4   5 Plex  6 VEROX DC  7 Simple  8 MacOS X
//   title bar height   15  21  11   6   7       11          6         7
//   border width        8   4   6   6   6        6          6         6
//   height added       22  12  17  12   0       12         12        12
// The height added goes onto every window when it is opened, for its title bar.

#include <string>

#include "core/shell.h"

namespace verox {

int TitleBarHeight(const Shell& shell);
int BorderWidth(const Shell& shell);
int OpenHeightAllowance(const Shell& shell);

// The title the Plex frame writes over a window of this kind.
std::string FrameTitle(const Shell& shell, int window);

// The frame of window w in the current theme; active when w is the current window.
// Nothing for w = 0 or a window without width or height.
void DrawWindowFrame(Shell& shell, int window);

// The two marks of the Plex title strip (the close cross at its right end, the minimise
// box with its triangle at its left end), in a colour: the frame draws them in its text
// colour, the title-bar buttons highlight them under the pointer.
void DrawPlexCloseMark(Shell& shell, int window, int colour);
void DrawPlexMinimiseMark(Shell& shell, int window, int colour);

// Fills what the window covers with a colour: its rectangle, but on theme Plex not the
// corners outside the frame's rounding (the lower corners, the ends of the title strip),
// which keep what lies behind the window. The frame draws the rest of those corners.
void FillWindowArea(Shell& shell, int window, int colour);

}  // namespace verox
