#pragma once
// The Plex frame (style 5): a rounded frame around the inner rectangle 10 pixels in from
// the window's sides and 5 from its bottom, a centred tab in its title strip with a glow,
// the title text, and two marks as buttons: the close cross at the right end of the strip
// and the minimise box with its triangle at the left end, in the text colour (15 active,
// 0 inactive) or lit in 42 under the pointer.

#include "screen/frame_style.h"

namespace verox {

void DrawPlexFrame(Shell& shell, int window, const WindowRect& r, bool active);
TitleButtons PlexButtons(const WindowRect& r);
void DrawPlexButton(Shell& shell, const TitleButtonBox& box, int k, bool active, bool lit);
// Below the rounded lower corners and beside the rounded ends of the title strip only the
// frame draws.
void FillPlexArea(Shell& shell, const WindowRect& r, int colour);
// Ten grey bands, light to the right, with a raised bevel.
void DrawPlexFace(Shell& shell, int x, int y, int w, int h);

}  // namespace verox
