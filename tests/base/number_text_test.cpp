#include "base/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "base/number_text_internal.h"

namespace verox {
namespace {

TEST(NumberText, WritesSignPlaceSevenDigitsAndExponents) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {123, " 123"},
      {-5, "-5"},
      {0.5f, " .5"},
      {1e7f, " 1E+07"},
      {0, " 0"},
      {1.0f / 3, " .3333333"},
      {1234567, " 1234567"},
      {1.0f / 300, " 3.333333E-03"},
      {-0.25f, "-.25"},
      {1.5f, " 1.5"},
      {100, " 100"},
      {12345678, " 1.234568E+07"},
      {0.001f, " .001"},
      {-1e-7f, "-.0000001"},
      {2.5e-8f, " 2.5E-08"},
      {65535, " 65535"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(NumberText, FileFormHasOneTrailingBlank) {
  EXPECT_EQ(FileNumberText(123), " 123 ");
  EXPECT_EQ(FileNumberText(-5), "-5 ");
}

// Whole numbers below 10^7 take a shorter way to their text; every value must come out as
// the general formatting writes it, sign place and trailing blank included.
void ExpectGeneralForm(float value) {
  const std::string general = GeneralNumberText(value);
  ASSERT_EQ(NumberText(value), general) << std::hexfloat << value;
  ASSERT_EQ(FileNumberText(value), general + " ") << std::hexfloat << value;
}

TEST(NumberText, WholeNumbersGiveTheGeneralFormAtTheEdges) {
  const float inf = std::numeric_limits<float>::infinity();
  const float edges[] = {0.0f,
                         -0.0f,
                         1,
                         -1,
                         9,
                         10,
                         9999999,
                         -9999999,
                         1e7f,
                         -1e7f,
                         10000001,
                         8388607.5f,
                         8388608,
                         16777216,
                         -16777216,
                         16777218,
                         1e8f,
                         2147483648.0f,
                         4294967296.0f,
                         1e38f,
                         -1e38f,
                         FLT_MAX,
                         -FLT_MAX,
                         FLT_MIN,
                         -FLT_MIN,
                         std::numeric_limits<float>::denorm_min(),
                         1e-7f,
                         std::nextafter(1.0f, 0.0f),
                         std::nextafter(1.0f, 2.0f),
                         std::nextafter(-1.0f, 0.0f),
                         std::nextafter(9999999.0f, 0.0f),
                         std::nextafter(1e7f, 0.0f),
                         std::nextafter(1e7f, inf),
                         0.5f,
                         -0.5f,
                         std::numeric_limits<float>::quiet_NaN(),
                         -std::numeric_limits<float>::quiet_NaN(),
                         inf,
                         -inf};
  for (const float value : edges) ExpectGeneralForm(value);
  EXPECT_EQ(NumberText(9999999), " 9999999");
  EXPECT_EQ(FileNumberText(-9999999), "-9999999 ");
  EXPECT_EQ(NumberText(1e7f), " 1E+07");
  EXPECT_EQ(FileNumberText(-0.0f), " 0 ");
  EXPECT_EQ(NumberText(16777216), " 1.677722E+07");
}

TEST(NumberText, SweepOfIntegersTheirNeighboursAndRandomFloatsGivesTheGeneralForm) {
  std::vector<float> values;
  for (int n = -20000; n <= 20000; ++n) values.push_back(static_cast<float>(n));
  // Every power of ten and its neighbours, then a stride through the whole range.
  for (int p = 1; p <= 10000000; p *= 10) {
    for (int d = -3; d <= 3; ++d) {
      values.push_back(static_cast<float>(p + d));
      values.push_back(static_cast<float>(-(p + d)));
    }
  }
  for (int n = 20001; n < 17000000; n += 7919) {
    values.push_back(static_cast<float>(n));
    values.push_back(static_cast<float>(-n));
  }
  // Just below and above whole numbers.
  for (int n = -3000; n <= 3000; ++n) {
    const float whole = static_cast<float>(n * 3331);
    values.push_back(std::nextafter(whole, -FLT_MAX));
    values.push_back(std::nextafter(whole, FLT_MAX));
  }
  std::mt19937 random(20261231);
  std::uniform_int_distribution<uint32_t> bits;
  std::uniform_real_distribution<float> small(-12000000.0f, 12000000.0f);
  for (int k = 0; k < 50000; ++k) {
    values.push_back(std::bit_cast<float>(bits(random)));  // every exponent, NaNs included
    values.push_back(small(random));
    values.push_back(std::round(small(random)));
  }
  for (const float value : values) {
    ExpectGeneralForm(value);
    if (HasFailure()) break;  // one value shown, not thousands
  }
}

TEST(ItemLine, JoinsNumbersAndTextsWithCommas) {
  ItemLine line;
  line.Text("C:\\VEROX\\DATEN\\SYSTEM\\SCHRIFT.ISF").Number(1).Number(0).Number(-2);
  EXPECT_EQ(line.str(), "C:\\VEROX\\DATEN\\SYSTEM\\SCHRIFT.ISF, 1 , 0 ,-2 ");
}

}  // namespace
}  // namespace verox
