#pragma once
// Pixel sources in text form, as the data folder keeps icons and cursors reviewable:
// lines starting with "#" are comments, every other line is one row of pixels from the
// top, one character per pixel: "." transparent, "0"-"9" and "A"-"F" the 16 standard
// colours.

#include <cstdint>
#include <string_view>
#include <vector>

namespace verox {

inline constexpr uint8_t kTransparentPixel = 16;

struct PixelPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // rows from the top; 16 = transparent
  uint8_t At(int x, int rowFromTop) const { return pixels[rowFromTop * width + x]; }
};

// Throws std::runtime_error for ragged rows or unknown characters.
PixelPicture ParsePixelText(std::string_view text);

}  // namespace verox
