#pragma once
// The frames of VEROX DC (style 6), Simple (7) and the older styles 1 to 4 (and of any
// number no style has), which share their title-bar buttons: close, move and minimise at
// the right end, each an 11 x 11 red box with a white upper-left and a dark red lower-right
// edge, 10, 30 and 50 pixels in from the right edge; close has a white cross, move a
// white plus. The older styles draw no border, only these buttons.

#include "screen/frame_style.h"

namespace verox {

// Six one-pixel rings (0, 8, 7, 15, 7, 0) and a title bar in the title colour.
void DrawVeroxDcFrame(Shell& shell, int window, const WindowRect& r, bool active);
// A seven-pixel border in the title colour, its top part the title bar.
void DrawSimpleFrame(Shell& shell, int window, const WindowRect& r, bool active);

TitleButtons RightEndButtons(const WindowRect& r);
void DrawRightEndButton(Shell& shell, const TitleButtonBox& box, int k, bool active, bool lit);
// The drag of the move button keeps the pointer's distance from the right edge.
int KeepPointerDistance(const WindowRect& r, int pointerX);

// Grey with a raised bevel; pressed, the bevel sunken, and raised again once let go.
void DrawGreyFace(Shell& shell, int x, int y, int w, int h);
void DrawSunkenEdge(Shell& shell, int x, int y, int w, int h);
void DrawRaisedEdge(Shell& shell, int x, int y, int w, int h);

}  // namespace verox
