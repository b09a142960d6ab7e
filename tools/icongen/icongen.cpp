// Build-time icon maker: a pixel source (install/pixel_text.h) as a square PNG of the
// desktop's icon themes, enlarged by the largest whole factor that fits and centred, so
// that every pixel of the art stays a sharp square.
//
//   verox_icongen SOURCE.txt SIZE OUT.png

#include <algorithm>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "frontend/png_io.h"
#include "install/pixel_text.h"
#include "screen/pg2_convert.h"

namespace {

verox::Frame Icon(const verox::PixelPicture& art, int size) {
  const int factor = size / std::max(art.width, art.height);
  if (factor < 1) throw std::runtime_error("the art is larger than the icon");
  const verox::Frame picture = verox::Pg2ToFrame({art.width, art.height, art.pixels});
  verox::Frame icon{size, size, std::vector<uint32_t>(static_cast<std::size_t>(size) * size, 0)};
  const int left = (size - art.width * factor) / 2;
  const int top = (size - art.height * factor) / 2;
  for (int y = 0; y < art.height * factor; ++y) {
    for (int x = 0; x < art.width * factor; ++x) {
      icon.pixels[(top + y) * size + left + x] =
          picture.pixels[(y / factor) * art.width + x / factor];
    }
  }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: verox_icongen SOURCE.txt SIZE OUT.png\n";
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    verox::WritePng(Icon(verox::ParsePixelText(text), std::stoi(argv[2])), argv[3]);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "verox_icongen: " << argv[1] << ": " << e.what() << '\n';
    return 1;
  }
}
