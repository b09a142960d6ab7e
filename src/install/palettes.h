#pragma once
// The palette files of the installation, computed rather than stored. A palette file is a
// run of red, green, blue records of 6-bit values; the shell loads record i into DAC
// entry s + i for the start entry s of each file.

#include <string>

namespace verox {

inline constexpr int kPlexColours = 7;  // Blue, Red, Green, Yellow, Silver, Cyan, Pink

// Verlauf.pal: 80 colours round the hue circle at full strength, red first (240 bytes).
std::string HuePalette();

// plex<n>.pal, n = 1 to 7, loaded from entry 113: the frame colour at 113, the tab ramp
// 114-123 brightening towards the tab middle, and the glow colours 123-134 (122 + k for
// glow code k). 22 records, so the hue colours from 136 on stay untouched.
std::string PlexPalette(int colour);

// MACOS.PAL, loaded from entry 114: three runs of nine, one per title button (close red,
// minimise amber, move green), shaded dark to light. 22 records, ending at entry 135.
std::string MacPalette();

}  // namespace verox
