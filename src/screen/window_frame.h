#pragma once
// Window frames in the current style (frame_style.h gives each style's metrics, frame and
// title-bar buttons), and the frame metrics other parts place content with.

#include <string>

#include "core/shell.h"
#include "screen/frame_style.h"

namespace verox {

int TitleBarHeight(const Shell& shell);
int BorderWidth(const Shell& shell);
int OpenHeightAllowance(const Shell& shell);

// The title the Plex frame writes over a window of this kind.
std::string FrameTitle(const Shell& shell, int window);

// The frame of window w in the current style, its title-bar buttons included; active when
// w is the current window. Nothing for w = 0 or a window without width or height.
void DrawWindowFrame(Shell& shell, int window);

// Button k of window w's title bar (TitleButtonsOf) drawn again, lit or as the frame draws
// it, the cursor kept off it meanwhile.
void DrawTitleButton(Shell& shell, int window, const TitleButtonBox& box, int k, bool lit);

// Fills what the window covers with a colour: its rectangle, but on theme Plex not the
// corners outside the frame's rounding (the lower corners, the ends of the title strip),
// which keep what lies behind the window. The frame draws the rest of those corners.
void FillWindowArea(Shell& shell, int window, int colour);

}  // namespace verox
