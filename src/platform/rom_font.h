#pragma once
// The character generator of the video card: 8 x 16 glyphs of code page 437, rows from
// the top, bit 7 = the leftmost column. Used to show the text screen.

#include <array>
#include <cstdint>

namespace verox {

using RomGlyph = std::array<uint8_t, 16>;

const std::array<RomGlyph, 256>& RomFont();

}  // namespace verox
