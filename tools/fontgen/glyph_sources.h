#pragma once
// The 8 x 16 glyph sources of the build: unifont's .hex file and PSF console fonts.

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace fontgen {

using Glyph = std::array<uint8_t, 16>;  // rows top to bottom, bit 7 = leftmost column
using GlyphMap = std::map<char32_t, Glyph>;

// The 8-pixel-wide glyphs of a unifont .hex file, by code point.
GlyphMap ReadHexFont(const std::string& path);

// The glyphs of a PSF 1 console font of 8 x 16 cells (gzip-compressed or not), by the
// code point its Unicode table names first for each. Throws for another format or cell size, and
// for a font without a Unicode table.
GlyphMap ReadPsfFont(const std::string& path);

}  // namespace fontgen
