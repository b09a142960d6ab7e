// The picture tools run as a user runs them: the verox binary as a child process.

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "screen/pg2.h"
#include "screen/test_pictures.h"
#include "support/temp_root.h"
#include "support/verox_run.h"

namespace verox {
namespace {

// Gives each test a temporary folder of its own, in which both the helper functions and the child
// process work. Files made with Write are therefore found by their bare names in the argument
// string, and nothing carries over from one test to the next.
class PictureTools : public ::testing::Test {
 protected:
  // verox in the test's folder, so that the file names are the test's own.
  testing::VeroxRun Verox(std::string_view args) {
    return testing::RunVerox(testing::Words(args), {}, root.path());
  }
  std::string Read(const std::string& name) {
    std::ifstream in(root.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Write(const std::string& name, std::string_view bytes) { root.Write(name, bytes); }

  testing::TempRoot root;
};

TEST_F(PictureTools, APg2PictureSurvivesToPngAndBackExactly) {
  const Pg2Picture picture =
      testing::PictureOf(37, 4, [](int column, int line) { return (column * 3 + line) % 17; });
  Write("in.pg2", EncodePg2(picture));
  ASSERT_EQ(Verox("pg2 to-png in.pg2 out.png").status, 0);
  ASSERT_EQ(Verox("pg2 from-png out.png back.pg2").status, 0);
  EXPECT_EQ(Read("back.pg2"), Read("in.pg2"));
  ASSERT_EQ(Verox("pg2 from-png out.png half.pg2 --size 19x2 --dither").status, 0);
  EXPECT_EQ(ReadPg2Size(Read("half.pg2")).width, 19);
}

// A file that cannot be converted gives one line with its reason (status 1); a bad
// command line its reason and the usage (status 2).
TEST_F(PictureTools, BadInputGivesItsReasonOnStderrAndAFailingExit) {
  // The explicit length is needed because the bytes contain nulls, at which a plain literal would
  // end. It counts the literal's closing null as the last byte.
  Write("short.pg2", std::string("PG2\x00\x04\x00\x02\x14", 9));
  Write("magic.pg2", "GIF89a and more");
  Write("huge.pg2", std::string("PG2\xFF\xFF\xFF\xFF\x10\xFF", 10));
  Write("text.png", "not a PNG at all");
  Write("ok.pg2", EncodePg2(testing::PictureFromRows({"12", "34"})));
  Write("eight.bmp", "BM" + std::string(12, '\0') + "\x28" + std::string(13, '\0') + "\x08" +
                         std::string(40, '\0'));
  // ok.png and ok.pg2 are valid, so the failures that write them to no/such/folder can come only
  // from the output path.
  ASSERT_EQ(Verox("pg2 to-png ok.pg2 ok.png").status, 0);
  const char* failures[] = {
      "pg2 to-png short.pg2 out.png",   "pg2 to-png magic.pg2 out.png",
      "pg2 to-png huge.pg2 out.png",    "pg2 to-png missing.pg2 out.png",
      "pg2 to-png . out.png",           "pg2 to-png ok.pg2 no/such/folder/out.png",
      "pg2 from-png text.png out.pg2",  "pg2 from-png missing.png out.pg2",
      "pg2 from-png ok.pg2 out.pg2",    "pg2 from-png ok.png no/such/folder/out.pg2",
      "bmp to-pg2 eight.bmp out.pg2",   "bmp to-pg2 text.png out.pg2",
      "bmp to-pg2 missing.bmp out.pg2", "bmp to-pg2 /dev/zero out.pg2",
  };
  // The list mixes broken content, missing files, a folder as input and, with /dev/zero, an input
  // that never ends and so must be given up rather than read to its end.
  for (const char* args : failures) {
    const testing::VeroxRun run = Verox(args);
    EXPECT_EQ(run.status, 1) << args;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args << ": " << run.err;
    EXPECT_TRUE(run.err.starts_with("verox pg2: ") || run.err.starts_with("verox bmp: "))
        << run.err;
  }
  // text.png is not a PNG and would give status 1 if it were opened. Status 2 shows that the size
  // is judged first.
  const char* usageErrors[] = {
      "pg2 from-png text.png out.pg2 --size 0x4",
      "pg2 from-png text.png out.pg2 --size 99999x99999",
      "pg2 from-png text.png out.pg2 --size big",
      "pg2 to-png ok.pg2",
      "pg2 resize ok.pg2 out.png",
      "pg2",
      "bmp to-png eight.bmp out.png",
  };
  for (const char* args : usageErrors) {
    const testing::VeroxRun run = Verox(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_NE(run.err.find("\nusage: verox "), std::string::npos) << args << ": " << run.err;
  }
}

// A PNG of one grey, 8-bit: a large picture in a small file.
void WriteGreyPng(const std::filesystem::path& file, int width, int height) {
  png_image image;
  // libpng's simplified interface expects the structure zeroed before the version and the fields
  // are set.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_GRAY;
  // The cast comes before the multiplication, so the product is formed in size_t and not in int.
  const std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height, 128);
  ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr));
}

// 8192 x 2049 is 16785408 pixels, 8192 over the limit. The message has to name both the size and
// the option that helps, and no output file may be left behind. The same picture passes once
// --size brings it down to 25 x 25.
TEST_F(PictureTools, APngLargerThanAPg2IsRefusedForItsSizeUnlessItIsScaled) {
  // One row more than 16777216 pixels; 8192 wide is what a PNG may be.
  WriteGreyPng(root.path() / "big.png", 8192, 2049);
  const testing::VeroxRun refused = Verox("pg2 from-png big.png out.pg2 --dither");
  EXPECT_NE(refused.status, 0);
  EXPECT_NE(refused.err.find("8192 x 2049 pixels"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("--size"), std::string::npos) << refused.err;
  EXPECT_FALSE(std::filesystem::exists(root.path() / "out.pg2"));
  ASSERT_EQ(Verox("pg2 from-png big.png out.pg2 --size 25x25").status, 0);
  EXPECT_EQ(ReadPg2Size(Read("out.pg2")).width, 25);
}

}  // namespace
}  // namespace verox
