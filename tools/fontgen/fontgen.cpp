// Build-time font generator. Reads 8 x 16 glyphs from unifont's .hex file or a PSF
// console font and writes them in the layouts the machine and the installation need,
// ordered by code page 437.
//
//   verox_fontgen rom-include UNIFONT.hex OUT.inc
//       the character generator table (C++ initialiser, rows from the top)
//   verox_fontgen isf-include UNIFONT.hex OUT.inc [FONT.psf[.gz]]
//       the bytes of an ISF font file (C++ initialiser); glyphs from FONT when given,
//       the characters it lacks from unifont

#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

#include "glyph_sources.h"
#include "platform/cp437.h"

namespace {

using fontgen::Glyph;
using fontgen::GlyphMap;
using Cp437Font = std::array<Glyph, 256>;

// An ISF file holds codes 7 to 255, 16 bytes each, code g at offset 16g - 97; byte b of a
// glyph is its line b counted from the bottom, and bit k is column k from the left. The
// first 15 bytes are the part of code 6 that fits before code 7.
constexpr int kIsfSize = 3999;
constexpr int kIsfFirstWholeCode = 7;

Cp437Font Cp437Glyphs(const GlyphMap& font, const GlyphMap& gaps) {
  Cp437Font out{};
  for (int code = 1; code < 256; ++code) {
    const char32_t u = verox::Cp437ToUnicode(static_cast<uint8_t>(code));
    if (const auto it = font.find(u); it != font.end()) {
      out[code] = it->second;
    } else if (const auto gap = gaps.find(u); gap != gaps.end()) {
      out[code] = gap->second;
    } else {
      throw std::runtime_error("no 8 x 16 glyph for code " + std::to_string(code));
    }
  }
  return out;
}

uint8_t Mirrored(uint8_t row) {
  uint8_t out = 0;
  for (int bit = 0; bit < 8; ++bit) {
    if (row & (0x80 >> bit)) out |= static_cast<uint8_t>(1 << bit);
  }
  return out;
}

std::array<uint8_t, kIsfSize> IsfBytes(const Cp437Font& glyphs) {
  std::array<uint8_t, kIsfSize> file{};
  for (int code = kIsfFirstWholeCode - 1; code < 256; ++code) {
    for (int line = 1; line <= 16; ++line) {
      const int offset = 16 * code - 97 + (line - 1);
      if (offset >= 0) file[offset] = Mirrored(glyphs[code][16 - line]);
    }
  }
  return file;
}

template <typename Bytes>
void WriteInitialiser(const Bytes& bytes, int perLine, const std::string& path) {
  std::ofstream out(path);
  int column = 0;
  for (uint8_t b : bytes) {
    out << static_cast<int>(b) << ',';
    if (++column == perLine) out << '\n', column = 0;
  }
  out << '\n';
  if (!out) throw std::runtime_error("cannot write " + path);
}

void WriteRomInclude(const Cp437Font& glyphs, const std::string& path) {
  std::array<uint8_t, 256 * 16> rows{};
  for (int code = 0; code < 256; ++code) {
    for (int row = 0; row < 16; ++row) rows[code * 16 + row] = glyphs[code][row];
  }
  WriteInitialiser(rows, 16, path);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "rom-include" && argc == 4) {
      const GlyphMap unifont = fontgen::ReadHexFont(argv[2]);
      WriteRomInclude(Cp437Glyphs(unifont, unifont), argv[3]);
      return 0;
    }
    if (mode == "isf-include" && (argc == 4 || argc == 5)) {
      const GlyphMap unifont = fontgen::ReadHexFont(argv[2]);
      const GlyphMap font = argc == 5 ? fontgen::ReadPsfFont(argv[4]) : unifont;
      WriteInitialiser(IsfBytes(Cp437Glyphs(font, unifont)), 16, argv[3]);
      return 0;
    }
    std::cerr << "usage: verox_fontgen rom-include UNIFONT.hex OUT.inc\n"
                 "       verox_fontgen isf-include UNIFONT.hex OUT.inc [FONT.psf]\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "verox_fontgen: " << e.what() << '\n';
    return 1;
  }
}
