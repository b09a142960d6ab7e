#include "glyph_sources.h"

#include <zlib.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fontgen {
namespace {

// PSF 1: a 4-byte header (magic 36h 04h, mode, bytes per glyph), 256 or 512 glyphs, then
// for each glyph its code points as 16-bit little-endian values up to FFFFh. The first
// code point is the glyph's own character; the ones after it are stand-ins the console
// shows when it has nothing better (a single-line corner for a double-line one, an arrow
// for a triangle), so only the first is taken. FFFEh starts sequences of combining
// characters, which code page 437 does not have.
constexpr uint8_t kPsf1Mode512 = 0x01;
constexpr uint8_t kPsf1ModeHasTable = 0x02;
constexpr uint16_t kPsf1Separator = 0xFFFF;
constexpr uint16_t kPsf1StartSequences = 0xFFFE;

std::vector<uint8_t> ReadGzipOrPlain(const std::string& path) {
  gzFile in = gzopen(path.c_str(), "rb");
  if (in == nullptr) throw std::runtime_error("cannot read " + path);
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  int n = 0;
  while ((n = gzread(in, chunk, sizeof chunk)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  gzclose(in);
  if (n < 0) throw std::runtime_error("cannot decompress " + path);
  return bytes;
}

}  // namespace

GlyphMap ReadHexFont(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  GlyphMap glyphs;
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

GlyphMap ReadPsfFont(const std::string& path) {
  const std::vector<uint8_t> bytes = ReadGzipOrPlain(path);
  if (bytes.size() < 4 || bytes[0] != 0x36 || bytes[1] != 0x04) {
    throw std::runtime_error(path + " is no PSF 1 font");
  }
  const uint8_t mode = bytes[2];
  if (bytes[3] != 16) throw std::runtime_error(path + " has no 8 x 16 cells");
  if (!(mode & kPsf1ModeHasTable)) throw std::runtime_error(path + " has no Unicode table");
  const std::size_t count = (mode & kPsf1Mode512) ? 512 : 256;
  std::size_t pos = 4 + count * 16;
  if (bytes.size() < pos) throw std::runtime_error(path + " is cut short");

  GlyphMap glyphs;
  for (std::size_t index = 0; index < count; ++index) {
    Glyph g{};
    for (int row = 0; row < 16; ++row) g[row] = bytes[4 + index * 16 + row];
    bool first = true;
    for (;;) {
      if (pos + 2 > bytes.size()) throw std::runtime_error(path + ": Unicode table cut short");
      const auto value = static_cast<uint16_t>(bytes[pos] | (bytes[pos + 1] << 8));
      pos += 2;
      if (value == kPsf1Separator) break;
      if (first && value != kPsf1StartSequences) glyphs.emplace(value, g);
      first = false;
    }
  }
  return glyphs;
}

}  // namespace fontgen
