/*
 * Decodes BMP headers from bytes already in memory and draws 16-colour pictures pixel by pixel.
 * ReadBmpLayout turns the header into sizes and offsets, and the wallpaper code uses it on its own
 * to learn a tile's size. DrawBmp takes the same layout, has MapPalette build a table from picture
 * colour to system colour, then walks the rows through that table. File bytes are read through
 * ByteAt, so a short or damaged file cannot cause a read past the end.
 */
#include "screen/bmp.h"

#include <array>
#include <cstdlib>

#include "base/rounding.h"
#include "platform/video.h"
#include "screen/palette.h"
#include "screen/primitives.h"

namespace verox {
namespace {

constexpr int kSystemColours = 16;

uint8_t ByteAt(std::string_view bytes, int64_t offset) {
  return offset >= 0 && offset < static_cast<int64_t>(bytes.size())
             ? static_cast<uint8_t>(bytes[static_cast<std::size_t>(offset)])
             : 0;
}

int Word(std::string_view bytes, int64_t offset) {
  return ByteAt(bytes, offset) | ByteAt(bytes, offset + 1) << 8;
}

// Put together unsigned, then converted, so a set top bit gives a negative number: four bytes of
// 255 read as -1. DrawBmp returns at once on a negative width, and its row loop never starts on a
// negative height.
int32_t DoubleWord(std::string_view bytes, int64_t offset) {
  return static_cast<int32_t>(static_cast<uint32_t>(Word(bytes, offset)) |
                              static_cast<uint32_t>(Word(bytes, offset + 2)) << 16);
}

int PaletteEntries(int bitCount) {
  switch (bitCount) {
    case 1:
      return 2;
    case 4:
      return 16;
    case 8:
      return 256;
    default:
      return 0;
  }
}

int Distance(Rgb6 a, Rgb6 b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The system colour whose saved components differ least; the lower one on a tie.
uint8_t NearestSystemColour(Rgb6 colour, const std::array<Rgb6, kSystemColours>& system) {
  int best = 0;
  for (int j = 1; j < kSystemColours; ++j) {
    if (Distance(colour, system[j]) < Distance(colour, system[best])) best = j;
  }
  return static_cast<uint8_t>(best);
}

// The palette entries go into DAC entries 0-15 and are read back, so each is compared
// as the DAC holds it; the saved entries are put back afterwards.
std::array<uint8_t, kSystemColours> MapPalette(Shell& shell, std::string_view bytes,
                                               const BmpLayout& bmp) {
  // All 16 entries must be saved before the first SetColour below overwrites any of them.
  std::array<Rgb6, kSystemColours> saved;
  for (int j = 0; j < kSystemColours; ++j) saved[j] = ReadColour(shell, j);
  for (int e = 0; e < kSystemColours; ++e) {
    const int64_t at = bmp.paletteOffset + int64_t{e} * bmp.entryBytes;
    // The file stores blue, green, red, hence the descending offsets. Dividing by 4 brings 0-255
    // down to the DAC's 0-63: 255 becomes 63, 128 becomes 32.
    SetColour(shell, e,
              {static_cast<uint8_t>(ByteAt(bytes, at + 2) / 4),
               static_cast<uint8_t>(ByteAt(bytes, at + 1) / 4),
               static_cast<uint8_t>(ByteAt(bytes, at) / 4)});
  }
  std::array<uint8_t, kSystemColours> mapped;
  for (int e = 0; e < kSystemColours; ++e) {
    // Compared with the saved colours, since the DAC holds the picture's palette at this point.
    mapped[e] = NearestSystemColour(ReadColour(shell, e), saved);
  }
  for (int j = 0; j < kSystemColours; ++j) SetColour(shell, j, saved[j]);
  return mapped;
}

}  // namespace

BmpLayout ReadBmpLayout(std::string_view bytes) {
  BmpLayout bmp;
  bmp.headerSize = Word(bytes, 14);
  if (bmp.headerSize == 40) {
    bmp.width = DoubleWord(bytes, 18);
    bmp.height = DoubleWord(bytes, 22);
    bmp.bitCount = Word(bytes, 28);
    bmp.paletteOffset = 54;
    bmp.entryBytes = 4;
  } else if (bmp.headerSize == 12) {
    bmp.width = Word(bytes, 18);
    bmp.height = Word(bytes, 20);
    bmp.bitCount = Word(bytes, 24);
    bmp.paletteOffset = 26;
    bmp.entryBytes = 3;
  }
  // An unknown header size leaves every other field 0, so the bit count is 0 and DrawBmp draws
  // nothing.
  bmp.paletteEntries = PaletteEntries(bmp.bitCount);
  return bmp;
}

void DrawBmp(Shell& shell, std::string_view bytes, float x0, float y0) {
  const BmpLayout bmp = ReadBmpLayout(bytes);
  if (bmp.bitCount != 4 || bmp.width <= 0) return;
  const std::array<uint8_t, kSystemColours> mapped = MapPalette(shell, bytes, bmp);
  const int64_t size = static_cast<int64_t>(bytes.size());
  // Rounds the row's bits up to whole 32-bit units: width 25 is 100 bits, (100 + 31) / 32 = 4
  // units, 16 bytes.
  const int64_t rowBytes = (bmp.width * 4 + 31) / 32 * 4;
  const int64_t pixels = bmp.paletteOffset + int64_t{bmp.paletteEntries} * bmp.entryBytes;
  for (int64_t r = 0; r < bmp.height; ++r) {
    const int64_t rowStart = pixels + r * rowBytes;
    const int y = Nearest(y0 + 1 + static_cast<float>(r));
    if (rowStart >= size || y > Video::kHeight) break;  // the lines only rise from here
    // Lines below the screen are skipped, not ended on, because later rows may still reach it.
    if (y < 1) continue;
    for (int64_t i = 0; i < bmp.width; ++i) {
      const int x = Nearest(x0 + static_cast<float>(i));
      const int64_t at = rowStart + i / 2;
      // Both x and the byte offset only grow along a row, so the rest of it can be dropped here.
      if (x > Video::kWidth || at >= size) break;
      if (x < 1) continue;
      const uint8_t pair = ByteAt(bytes, at);
      // Even pixels take the high half: a byte of 0x3A gives entry 3, then entry 10. Four bits
      // cannot exceed 15, so the index stays inside the table.
      PutPixel(shell, x, y, mapped[i % 2 == 0 ? pair >> 4 : pair & 15]);
    }
  }
}

}  // namespace verox
