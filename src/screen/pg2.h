#pragma once
// PG2, the shell's run-length coded picture format:
//
//   bytes 1-3  "PG2"
//   bytes 4-5  width w, 16-bit, high byte first
//   bytes 6-7  height h, 16-bit, high byte first
//   bytes 8-   pixel runs, rows one after another, the bottom row first, left to right
//
// A run is one byte b: (b AND 15) pixels of colour b / 16 (colours 0-15), or, when b is
// 10h, the next byte n gives n transparent pixels. A row ends as soon as its run lengths
// add up to w or more; what overshoots is dropped, never carried into the next row.
//
// The image routine draws straight from the runs (Pg2Runs); the tools convert whole
// pictures (DecodePg2, EncodePg2).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace verox {

inline constexpr int kPg2Transparent = 16;
inline constexpr int kPg2HeaderBytes = 7;

// Whether the bytes start with the letters "PG2".
bool IsPg2(std::string_view bytes);

struct Pg2Size {
  int width = 0;
  int height = 0;
};
// Width and height from bytes 4-7; bytes missing at the end count as 0.
Pg2Size ReadPg2Size(std::string_view bytes);

struct Pg2Run {
  int length = 0;
  int colour = 0;  // 0-15, or kPg2Transparent
};

// The runs of a PG2 file from byte 8 on, one at a time.
class Pg2Runs {
 public:
  explicit Pg2Runs(std::string_view bytes) : bytes_(bytes) {}
  bool AtEnd() const { return next_ >= bytes_.size(); }
  // The next run; a transparent-run byte at the very end of the file is a run of 0.
  // (Inline: pictures are drawn run by run, and most runs are a pixel or two.)
  Pg2Run Next() {
    const uint8_t b = ByteAt(next_++);
    if (b != kTransparentRun) return {b & 15, b / 16};
    return {ByteAt(next_++), kPg2Transparent};
  }

 private:
  static constexpr uint8_t kTransparentRun = 0x10;
  uint8_t ByteAt(std::size_t index) const {
    return index < bytes_.size() ? static_cast<uint8_t>(bytes_[index]) : 0;
  }
  std::string_view bytes_;
  std::size_t next_ = kPg2HeaderBytes;
};

// Colours 0-15 and kPg2Transparent, line after line from the top.
struct Pg2Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  bool operator==(const Pg2Picture&) const = default;
};

struct Pg2Decoded {
  Pg2Picture picture;
  std::string error;  // empty when the file was read whole
};

// Pictures above this many pixels are refused rather than allocated.
inline constexpr int64_t kPg2MaxPixels = int64_t{1} << 24;
inline constexpr int kPg2MaxSide = 0xFFFF;

// Whether a picture of this size can be a PG2 (sides 0 to kPg2MaxSide, at most
// kPg2MaxPixels); kPg2Limits says the same in words.
bool Pg2CanHold(int64_t width, int64_t height);
inline constexpr std::string_view kPg2Limits =
    "a PG2 picture is at most 65535 pixels wide and high and 16777216 pixels in all";

// The whole picture; an error for a file without the letters, a file that ends before
// its last row, or a size beyond kPg2MaxPixels. Bytes after the last row are ignored.
Pg2Decoded DecodePg2(std::string_view bytes);

// The file of a picture: colour runs of up to 15 pixels, transparent runs of up to 255.
// std::invalid_argument for a size above 65535 or beyond kPg2MaxPixels, a pixel count
// that does not match the size, or a colour above kPg2Transparent.
std::string EncodePg2(const Pg2Picture& picture);

}  // namespace verox
