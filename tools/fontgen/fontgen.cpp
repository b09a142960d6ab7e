// Build-time font generator. Reads 8 x 16 glyphs from a unifont .hex file and writes
// them in the layouts the machine and the installation need, ordered by code page 437.
//
//   verox_fontgen rom-include UNIFONT.hex OUT.inc   character generator table (C++ initialiser)

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "platform/cp437.h"

namespace {

using Glyph = std::array<uint8_t, 16>;  // rows top to bottom, bit 7 = leftmost column

std::map<char32_t, Glyph> ReadHexFont(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::map<char32_t, Glyph> glyphs;
  std::string line;
  while (std::getline(in, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos || line.size() - colon - 1 != 32) continue;  // 16-wide glyphs
    Glyph g{};
    for (int row = 0; row < 16; ++row) {
      g[row] = static_cast<uint8_t>(std::stoul(line.substr(colon + 1 + 2 * row, 2), nullptr, 16));
    }
    glyphs[static_cast<char32_t>(std::stoul(line.substr(0, colon), nullptr, 16))] = g;
  }
  return glyphs;
}

std::array<Glyph, 256> Cp437Glyphs(const std::map<char32_t, Glyph>& font) {
  std::array<Glyph, 256> out{};
  for (int code = 1; code < 256; ++code) {
    const char32_t u = verox::Cp437ToUnicode(static_cast<uint8_t>(code));
    const auto it = font.find(u);
    if (it == font.end()) {
      throw std::runtime_error("font has no 8 x 16 glyph for code " + std::to_string(code));
    }
    out[code] = it->second;
  }
  return out;
}

void WriteRomInclude(const std::array<Glyph, 256>& glyphs, const std::string& path) {
  std::ofstream out(path);
  for (const Glyph& g : glyphs) {
    for (uint8_t row : g) out << static_cast<int>(row) << ',';
    out << '\n';
  }
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "rom-include" && argc == 4) {
      WriteRomInclude(Cp437Glyphs(ReadHexFont(argv[2])), argv[3]);
      return 0;
    }
    std::cerr << "usage: verox_fontgen rom-include UNIFONT.hex OUT.inc\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "verox_fontgen: " << e.what() << '\n';
    return 1;
  }
}
