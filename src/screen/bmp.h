#pragma once
// The 16-colour BMP pictures of the image routine. What is read (little-endian numbers,
// offsets from 0):
//
//   14      header size: 40 (information header) or 12 (core header)
//   size 40 width 32-bit at 18, height 32-bit at 22, bit count at 28; palette entries of
//           4 bytes (blue, green, red, reserved) from 54
//   size 12 width 16-bit at 18, height 16-bit at 20, bit count at 24; palette entries of
//           3 bytes (blue, green, red) from 26
//
// The palette has 2, 16 or 256 entries for bit counts 1, 4 and 8, none otherwise, and the
// pixels follow it directly. Rows are stored bottom first, each padded to 4 bytes; a
// byte holds two pixels, the left one in its high four bits. Bytes missing at the end of
// a file count as 0 in the headers; pixels whose bytes are missing are not drawn.

#include <cstdint>
#include <string_view>

#include "core/shell.h"

namespace verox {

struct BmpLayout {
  int headerSize = 0;
  int64_t width = 0;
  int64_t height = 0;
  int bitCount = 0;  // 0 for an unknown header size
  int64_t paletteOffset = 0;
  int entryBytes = 0;
  int paletteEntries = 0;
};

BmpLayout ReadBmpLayout(std::string_view bytes);

// Draws a bit count 4 picture: file row r on line y0 + 1 + r, pixel i at x0 + i, each in
// the system colour 0-15 nearest to its palette entry. The nearest colours are found
// through the DAC, whose entries 0-15 are the same afterwards. Other bit counts draw
// nothing.
void DrawBmp(Shell& shell, std::string_view bytes, float x0, float y0);

}  // namespace verox
