/*
 * Cuts a flat table of 4096 bytes into 256 glyphs of 16 rows on the first call; later calls return
 * the same array.
 */
#include "platform/rom_font.h"

namespace verox {
namespace {

constexpr uint8_t kGlyphBytes[256 * 16] = {
#include "rom_font.inc"
};

}  // namespace

const std::array<RomGlyph, 256>& RomFont() {
  static const std::array<RomGlyph, 256> font = [] {
    std::array<RomGlyph, 256> glyphs{};
    for (int g = 0; g < 256; ++g) {
      for (int row = 0; row < 16; ++row) glyphs[g][row] = kGlyphBytes[g * 16 + row];
    }
    return glyphs;
  }();
  return font;
}

}  // namespace verox
