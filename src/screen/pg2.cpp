/*
 * Turns PG2 bytes into whole pictures and back. Decoding checks the letters, the header and the
 * size before it allocates, then draws Pg2Runs one run at a time until a row is full. Encoding
 * checks the picture, writes the header and cuts the rows into runs. Both flip the rows, since the
 * file starts with the bottom one and the picture with the top one. Decoding reports failure in
 * the error text, encoding throws.
 */
#include "screen/pg2.h"

#include <algorithm>
#include <stdexcept>

namespace verox {
namespace {

constexpr uint8_t kTransparentRun = 0x10;
constexpr int kMaxColourRun = 15;
constexpr int kMaxTransparentRun = 255;

uint8_t ByteAt(std::string_view bytes, std::size_t index) {
  return index < bytes.size() ? static_cast<uint8_t>(bytes[index]) : 0;
}

// The fewest bytes a row of this width can take: transparent runs of 255 in two bytes.
int64_t FewestRowBytes(int width) {
  // Rounded up: width 256 gives (512 + 254) / 255 = 3, a transparent run of 255 and one colour
  // byte. Width 0 gives 1, as such a row still holds a run.
  return std::max<int64_t>(1, (int64_t{2} * width + kMaxTransparentRun - 1) / kMaxTransparentRun);
}

void AppendRuns(std::string& out, int colour, int length) {
  if (colour == kPg2Transparent) {
    for (; length > 0; length -= kMaxTransparentRun) {
      out += static_cast<char>(kTransparentRun);
      out += static_cast<char>(std::min(length, kMaxTransparentRun));
    }
    return;
  }
  // Colour 5 over 40 pixels becomes 5Fh, 5Fh, 5Ah. The length is at least 1 here, so colour 1
  // cannot yield 10h, the mark of a transparent run.
  for (; length > 0; length -= kMaxColourRun) {
    out += static_cast<char>(colour * 16 + std::min(length, kMaxColourRun));
  }
}

}  // namespace

bool IsPg2(std::string_view bytes) {
  return bytes.starts_with("PG2");
}

Pg2Size ReadPg2Size(std::string_view bytes) {
  return {ByteAt(bytes, 3) * 256 + ByteAt(bytes, 4), ByteAt(bytes, 5) * 256 + ByteAt(bytes, 6)};
}

bool Pg2CanHold(int64_t width, int64_t height) {
  return width >= 0 && height >= 0 && width <= kPg2MaxSide && height <= kPg2MaxSide &&
         width * height <= kPg2MaxPixels;
}

Pg2Decoded DecodePg2(std::string_view bytes) {
  if (!IsPg2(bytes)) return {{}, "not a PG2 file"};
  if (bytes.size() < kPg2HeaderBytes) return {{}, "the header is cut short"};
  const auto [w, h] = ReadPg2Size(bytes);
  if (int64_t{w} * h > kPg2MaxPixels) return {{}, "the picture is too large"};
  // A lower bound, tested before the pixels are allocated; a file that passes can still run out,
  // so the row loop tests again.
  if (static_cast<int64_t>(bytes.size() - kPg2HeaderBytes) < h * FewestRowBytes(w)) {
    return {{}, "the file ends before its last row"};
  }
  Pg2Decoded result;
  Pg2Picture& picture = result.picture;
  picture.width = w;
  picture.height = h;
  picture.pixels.assign(static_cast<std::size_t>(w) * h, kPg2Transparent);
  Pg2Runs runs(bytes);
  for (int row = 0; row < h; ++row) {
    uint8_t* line = picture.pixels.data() + static_cast<std::size_t>(h - 1 - row) * w;
    int col = 0;
    do {
      if (runs.AtEnd()) return {{}, "the file ends before its last row"};
      const Pg2Run run = runs.Next();
      // Only the fill is cut at w; col takes the full length, which ends the row.
      const int end = std::min(w, col + run.length);
      std::fill(line + col, line + end, static_cast<uint8_t>(run.colour));
      col += run.length;
    } while (col < w);
  }
  return result;
}

std::string EncodePg2(const Pg2Picture& picture) {
  const int w = picture.width;
  const int h = picture.height;
  if (!Pg2CanHold(w, h)) throw std::invalid_argument(std::string(kPg2Limits));
  if (picture.pixels.size() != static_cast<std::size_t>(w) * h) {
    throw std::invalid_argument("the pixel count does not match the picture size");
  }
  std::string out = "PG2";
  for (int side : {w, h}) {
    out += static_cast<char>(side >> 8);
    out += static_cast<char>(side & 0xFF);
  }
  for (int row = 0; row < h; ++row) {
    const uint8_t* line = picture.pixels.data() + static_cast<std::size_t>(h - 1 - row) * w;
    // A row of width 0 still needs one run to end it: an empty transparent run.
    if (w == 0) out += std::string{static_cast<char>(kTransparentRun), '\0'};
    for (int x = 0; x < w;) {
      const uint8_t colour = line[x];
      if (colour > kPg2Transparent) throw std::invalid_argument("PG2 colours are 0 to 16");
      int end = x + 1;
      while (end < w && line[end] == colour) ++end;
      AppendRuns(out, colour, end - x);
      x = end;
    }
  }
  return out;
}

}  // namespace verox
