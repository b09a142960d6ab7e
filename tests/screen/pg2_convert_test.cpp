/*
 * Checks the conversions between 16-colour pictures with transparency and 32-bit ARGB frames,
 * together with scaling and the reading of BMP files. A picture becomes a frame through the
 * standard host colours and comes back by a nearest-colour search, with or without dithering. The
 * BMP path yields a picture or an error text, and an empty text means success.
 */
#include "screen/pg2_convert.h"

#include <gtest/gtest.h>

#include "screen/test_pictures.h"

namespace verox {
namespace {

// Every colour and transparency, in runs and single pixels.
Pg2Picture AllColours() {
  return testing::PictureOf(21, 3, [](int column, int line) { return (column + line * 5) % 17; });
}

TEST(Pg2Convert, APictureSurvivesTheWayToHostColoursAndBack) {
  for (Dither dither : {Dither::None, Dither::FloydSteinberg}) {
    // The colours match exactly, so there is no error to spread and dithering must not change a
    // pixel.
    EXPECT_EQ(QuantiseFrame(Pg2ToFrame(AllColours()), dither), AllColours());
  }
}

TEST(Pg2Convert, TheStandardColoursAreTheirOwnNearest) {
  const uint32_t vga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                            0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                            0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  for (int colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(StandardHostColour(colour), 0xFF000000 | vga[colour]) << colour;
    // The argument has alpha 0 here and FF in the next test, so the search must not depend on
    // alpha.
    EXPECT_EQ(NearestStandardColour(vga[colour]), colour) << colour;
  }
}

TEST(Pg2Convert, ColoursGoToTheStandardColourTheyLookLike) {
  // Plain squared RGB distance would not do: 3465A4 is 7501 from 00AAAA and 7586 from 555555 but
  // 9626 from 5555FF, the colour expected.
  const struct {
    uint32_t argb;
    int colour;
  } cases[] = {
      {0xFF3465A4, 9},   // a mid blue stays blue rather than grey
      {0xFFCC0000, 4},   // dark red
      {0xFFEDD400, 14},  // yellow
      {0xFF8F5902, 6},   // brown
      {0xFF888A85, 7},   // a grey
      {0xFF101010, 0},   // near black
  };
  for (const auto& c : cases)
    EXPECT_EQ(NearestStandardColour(c.argb), c.colour) << std::hex << c.argb;
}

TEST(Pg2Convert, AlphaBelowHalfIsTransparent) {
  // The border lies between 7F, which becomes transparent, and 80, which becomes opaque.
  const Frame frame{3, 1, {0x7FFFFFFF, 0x80FFFFFF, 0x00000000}};
  EXPECT_EQ(QuantiseFrame(frame, Dither::None), testing::PictureFromRows({".f."}));
}

TEST(Pg2Convert, ScalingAveragesTheAreaWithoutDarkeningAtTransparentPixels) {
  // 4 x 2: a white and a transparent column, then two blue columns.
  const Frame frame{4,
                    2,
                    {0xFFFFFFFF, 0x00000000, 0xFF0000FF, 0xFF0000FF,  //
                     0xFFFFFFFF, 0x00000000, 0xFF0000FF, 0xFF0000FF}};
  // Each new pixel covers 2 x 2 old ones. The first averages alpha to 255 / 2, rounded up to 80,
  // but its colour is weighted by alpha: the transparent black adds nothing and white stays
  // FFFFFF.
  const Frame scaled = ScaleFrame(frame, 2, 1);
  EXPECT_EQ(scaled.pixels, (std::vector<uint32_t>{0x80FFFFFF, 0xFF0000FF}));
}

// A 16-colour BMP with an information header: palette entry e is the VGA colour 15 - e.
std::string Bmp(int width, int height, int bitCount, const std::vector<uint8_t>& pixelBytes) {
  // The 14-byte file header and the 40-byte information header; the palette and then the pixels
  // are appended behind them.
  std::string bytes(54, '\0');
  const auto put = [&](int at, uint32_t value, int size) {
    // BMP numbers are stored with the low byte first.
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put(14, 40, 4);
  put(18, static_cast<uint32_t>(width), 4);
  put(22, static_cast<uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, static_cast<uint32_t>(bitCount), 2);
  for (int e = 0; e < 16; ++e) {
    // The reversed order shows that colours are looked up in the palette: a converter that took
    // pixel values as colours would fail.
    const uint32_t host = StandardHostColour(15 - e);
    // A palette entry is blue, green, red and a zero byte, which is the host colour from its low
    // byte up.
    bytes += {static_cast<char>(host), static_cast<char>(host >> 8), static_cast<char>(host >> 16),
              '\0'};
  }
  for (uint8_t b : pixelBytes) bytes += static_cast<char>(b);
  return bytes;
}

TEST(Pg2Convert, A16ColourBmpBecomesThePictureTheShellDraws) {
  // 3 x 2, rows of 4 bytes, the bottom row first.
  const BmpConversion converted = BmpToPg2(Bmp(3, 2, 4, {0x01, 0x20, 0, 0, 0xFE, 0xD0, 0, 0}));
  EXPECT_EQ(converted.error, "");
  // The bytes FE D0 hold the pixels f, e, d and one unused half byte; through the palette they
  // become 0, 1, 2, the top row.
  EXPECT_EQ(converted.picture, testing::PictureFromRows({"012", "fed"}));
}

TEST(Pg2Convert, OtherBmpsGiveAnError) {
  const std::string cases[] = {
      "",
      "GIF89a",
      Bmp(3, 2, 8, std::vector<uint8_t>(8)),
      Bmp(3, 2, 24, std::vector<uint8_t>(24)),
      Bmp(3, 2, 4, {0x01, 0x20, 0, 0}),  // the second row is missing
      Bmp(3, -2, 4, std::vector<uint8_t>(8)),
      Bmp(70000, 1, 4, std::vector<uint8_t>(35000)),
  };
  // Apart from the cut file, the BMPs carry all their pixel bytes, so it is the depth, the
  // negative height or the width of 70000 that has to be refused.
  for (const std::string& bytes : cases) EXPECT_NE(BmpToPg2(bytes).error, "") << bytes.size();
}

}  // namespace
}  // namespace verox
