#pragma once
// The MacOS X frame (style 8): a brushed title bar in 110 (active) or 104, rounded at its
// top corners, borders in the same colour, and three round buttons at the left end from
// the theme bitmap, 16 pixels apart: close, minimise and move. Its dialog buttons are
// rounded faces, lighter from their centre line out.

#include "screen/frame_style.h"

namespace verox {

void DrawMacFrame(Shell& shell, int window, const WindowRect& r, bool active);
TitleButtons MacButtons(const WindowRect& r);
void DrawMacButton(Shell& shell, const TitleButtonBox& box, int k, bool active, bool lit);
// The drag of the move button keeps the pointer 32 pixels less than the window's width
// from its right edge.
int MacMoveOffset(const WindowRect& r, int pointerX);

void DrawMacFace(Shell& shell, int x, int y, int w, int h);
void DrawMacPressedFace(Shell& shell, int x, int y, int w, int h);

}  // namespace verox
