#pragma once
// Small pictures for the image tests, written the way they look: one text per line, the
// top line first; '0'-'9' and 'a'-'f' are the colours 0-15, '.' is transparent.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/pg2.h"

namespace verox::testing {

inline Pg2Picture PictureFromRows(const std::vector<std::string_view>& rows) {
  Pg2Picture picture;
  picture.height = static_cast<int>(rows.size());
  picture.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  for (std::string_view row : rows) {
    for (char c : row) {
      picture.pixels.push_back(c == '.'   ? kPg2Transparent
                               : c <= '9' ? static_cast<uint8_t>(c - '0')
                                          : static_cast<uint8_t>(c - 'a' + 10));
    }
  }
  return picture;
}

// The seven header bytes of a PG2 file: "PG2", width and height high byte first.
inline std::string Pg2Header(int w, int h) {
  return {'P', 'G', '2', static_cast<char>(w >> 8), static_cast<char>(w & 0xFF),
          static_cast<char>(h >> 8), static_cast<char>(h & 0xFF)};
}

// A picture whose pixel (column, line from the top) is colour(column, line).
template <typename ColourOf>
Pg2Picture PictureOf(int width, int height, ColourOf colour) {
  Pg2Picture picture{width, height, {}};
  for (int line = 0; line < height; ++line) {
    for (int column = 0; column < width; ++column) {
      picture.pixels.push_back(static_cast<uint8_t>(colour(column, line)));
    }
  }
  return picture;
}

struct BmpColour {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

// A BMP file with the information header (40) or the core header (12), its palette (made
// up with black to 2, 16 or 256 entries for 1, 4 or 8 bits), and the palette indices of
// its rows, the bottom row first, packed four bits each.
inline std::string BmpFile(int headerSize, int bitCount, std::vector<BmpColour> palette,
                           const std::vector<std::vector<uint8_t>>& rows) {
  if (bitCount <= 8) palette.resize(std::max(palette.size(), std::size_t{1} << bitCount));
  const auto word = [](std::string& out, uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) out += static_cast<char>(value >> (8 * k) & 0xFF);
  };
  const int width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  std::string bmp = "BM";
  word(bmp, 0, 4);  // file size: not read
  word(bmp, 0, 4);
  word(bmp, 0, 4);  // pixel offset: not read, the pixels follow the palette
  word(bmp, static_cast<uint32_t>(headerSize), 4);
  const int sizeBytes = headerSize == 12 ? 2 : 4;
  word(bmp, static_cast<uint32_t>(width), sizeBytes);
  word(bmp, static_cast<uint32_t>(rows.size()), sizeBytes);
  word(bmp, 1, 2);
  word(bmp, static_cast<uint32_t>(bitCount), 2);
  if (headerSize == 40) bmp += std::string(24, '\0');
  for (const BmpColour& c : palette) {
    bmp += {static_cast<char>(c.blue), static_cast<char>(c.green), static_cast<char>(c.red)};
    if (headerSize == 40) bmp += '\0';
  }
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * 4 + 31) / 32 * 4;
  for (const auto& row : rows) {
    std::string packed(rowBytes, '\0');
    for (std::size_t i = 0; i < row.size(); ++i) {
      packed[i / 2] = static_cast<char>(packed[i / 2] | (i % 2 == 0 ? row[i] << 4 : row[i]));
    }
    bmp += packed;
  }
  return bmp;
}

}  // namespace verox::testing
