/*
 * Turns a text drawing into colour numbers in one pass: the first pixel row fixes the width, later
 * rows must match it, and text without pixel rows gives a 0 x 0 picture.
 */
#include "install/pixel_text.h"

#include <stdexcept>
#include <string>

namespace verox {

PixelPicture ParsePixelText(std::string_view text) {
  PixelPicture picture;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // For a last line without a newline this lands past the end of the text, which stops the loop.
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    if (picture.width == 0) picture.width = static_cast<int>(line.size());
    if (static_cast<int>(line.size()) != picture.width) {
      // The number in the message counts pixel rows, leaving out comments and blank lines.
      throw std::runtime_error("pixel row " + std::to_string(picture.height + 1) +
                               " has a different width");
    }
    for (char c : line) {
      if (c == '.') {
        picture.pixels.push_back(kTransparentPixel);
      } else if (c >= '0' && c <= '9') {
        picture.pixels.push_back(static_cast<uint8_t>(c - '0'));
      } else if (c >= 'A' && c <= 'F') {
        picture.pixels.push_back(static_cast<uint8_t>(c - 'A' + 10));
      } else {
        throw std::runtime_error(std::string("unknown pixel character '") + c + "'");
      }
    }
    ++picture.height;
  }
  return picture;
}

}  // namespace verox
