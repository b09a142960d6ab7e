#include "screen/pg2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "screen/test_pictures.h"

namespace verox {
namespace {

using testing::Pg2Header;
using testing::PictureFromRows;

TEST(Pg2, EncodedPicturesDecodeToThemselves) {
  Pg2Picture picture = testing::PictureOf(300, 3, [](int column, int line) {
    if (line == 0) return column < 40 ? 3 : 16;  // a long run, a long transparent run
    return (column + line) % 17;                 // every colour and transparency
  });
  const Pg2Decoded decoded = DecodePg2(EncodePg2(picture));
  EXPECT_EQ(decoded.error, "");
  EXPECT_EQ(decoded.picture, picture);
}

TEST(Pg2, ColourRunsHoldUpTo15PixelsAndTransparentRunsUpTo255) {
  Pg2Picture picture{320, 1, std::vector<uint8_t>(320, kPg2Transparent)};
  std::fill_n(picture.pixels.begin(), 17, 2);
  EXPECT_EQ(EncodePg2(picture), Pg2Header(320, 1) + "\x2F\x22\x10\xFF\x10\x30");
}

TEST(Pg2, RowsAreStoredBottomFirstAndAnOvershootIsDropped) {
  // Bottom row: colour 1 for 3 pixels then colour 2 for 3 (one too many); top row: colour 4.
  const Pg2Decoded decoded = DecodePg2(Pg2Header(4, 2) + "\x13\x23\x44");
  EXPECT_EQ(decoded.error, "");
  EXPECT_EQ(decoded.picture, PictureFromRows({"4444", "1112"}));
}

TEST(Pg2, BadFilesGiveAnErrorInsteadOfAPicture) {
  const std::string cases[] = {
      "",
      "GIF89a",
      std::string("PG2\x00\x04", 5),       // the header is cut short
      Pg2Header(4, 2) + "\x14",            // the second row is missing
      Pg2Header(4, 1) + "\x12\x10",        // the transparent run has no length
      Pg2Header(0xFFFF, 0xFFFF) + "\x1F",  // far too large
      Pg2Header(4000, 4000) + "\x10\xFF",  // possible in size, but not in this few bytes
  };
  for (const std::string& bytes : cases) {
    EXPECT_NE(DecodePg2(bytes).error, "") << ::testing::PrintToString(bytes);
  }
}

TEST(Pg2, PicturesThatCannotBeStoredAreRefused) {
  EXPECT_THROW(EncodePg2({2, 1, {3, 17}}), std::invalid_argument);
  EXPECT_THROW(EncodePg2({2, 2, {3, 3, 3}}), std::invalid_argument);
  EXPECT_THROW(EncodePg2({70000, 0, {}}), std::invalid_argument);
}

}  // namespace
}  // namespace verox
