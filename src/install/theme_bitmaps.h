#pragma once
// The two 552-byte decoration bitmaps of the window frames.

#include <string>

namespace verox {

inline constexpr int kThemeBitmapSize = 552;

// leucht.dat: the glow of the Plex title tab, 12 lines of 46 codes, line 0 at the bottom,
// column 0 on the tab's centre line (the frame mirrors it to the left). Code 0 leaves the
// tab as it is; codes 8 to 12 brighten towards the top centre.
std::string PlexGlowBitmap();

// MACOS.DAT: one round 14 x 14 title button, line 0 at the bottom, in the first 196
// bytes; the rest is zero. Code 15 is transparent, codes 41 to 44 are the button's own
// colour from dark to light, the other codes are fixed greys for the rim and the gloss.
std::string MacButtonBitmap();

}  // namespace verox
