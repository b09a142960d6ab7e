#include "base/number_text.h"

#include <gtest/gtest.h>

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

TEST(ItemLine, JoinsNumbersAndTextsWithCommas) {
  ItemLine line;
  line.Text("C:\\VEROX\\DATEN\\SYSTEM\\SCHRIFT.ISF").Number(1).Number(0).Number(-2);
  EXPECT_EQ(line.str(), "C:\\VEROX\\DATEN\\SYSTEM\\SCHRIFT.ISF, 1 , 0 ,-2 ");
}

}  // namespace
}  // namespace verox
