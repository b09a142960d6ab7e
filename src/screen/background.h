#pragma once
// The desktop background: the plain background colour, or the wallpaper (system string
// 9, shown while system value 98 is set) tiled over the screen. A tiled screen is kept
// as five files in the user's folder, "Hinter0.bsv" to "Hinter4.bsv", one per video bank
// (offsets 0-65534; window_file.h gives their layout); while system value 99 says they
// are valid, a redraw copies them back instead of tiling again.
//
// Tiles are spaced h - 1 lines apart. A tile of at most 50 lines is drawn once along the
// top of the screen; that strip of o = h - 1 lines is then copied every o lines down the
// banks through the scratch files "zwischen.bsv" (the strip) and "zwische2.bsv" (the
// start of a bank, which a strip copy straddling the bank boundary left bare). A
// wallpaper of width 0 or height 0 or 1 cannot be tiled and leaves the plain colour.

#include "core/shell.h"

namespace verox {

inline constexpr int kDesktopColour = 250;

// Nothing but the cursor while drawing is suspended (system value 19). A wallpaper that
// cannot be read raises its error once: it is switched off (system value 98 = 0) and the
// desktop is drawn in its plain colour first.
void DrawBackground(Shell& shell);

}  // namespace verox
