#include "frontend/png_stored.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "frontend/png_io.h"
#include "support/temp_root.h"

namespace verox {
namespace {

Frame RandomFrame(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  Frame frame{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  for (uint32_t& pixel : frame.pixels) pixel = 0xFF000000u | (random() & 0xFFFFFFu);
  return frame;
}

// libpng reads the file back pixel for pixel: small frames, screens, and image data that
// fills one stored block exactly (771 rows of 1 + 3 x 28 bytes are 65535), a little more,
// or one byte more (4096 rows of 1 + 3 x 5 bytes).
TEST(StoredPng, ReadsBackAsTheFrame) {
  const testing::TempRoot root;
  const struct {
    int width, height;
  } sizes[] = {{1, 1}, {3, 2}, {640, 480}, {28, 771}, {28, 772}, {5, 4096}, {640, 400}};
  unsigned seed = 1;
  for (const auto& size : sizes) {
    const Frame frame = RandomFrame(size.width, size.height, seed++);
    const std::filesystem::path file = root.path() / "frame.png";
    const std::string png = StoredPng(frame);
    std::ofstream(file, std::ios::binary)
        .write(png.data(), static_cast<std::streamsize>(png.size()));
    const Frame back = ReadPng(file);
    EXPECT_EQ(back.width, frame.width);
    EXPECT_EQ(back.height, frame.height);
    EXPECT_EQ(back.pixels, frame.pixels) << size.width << " x " << size.height;
  }
}

}  // namespace
}  // namespace verox
