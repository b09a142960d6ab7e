#include "base/rounding.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/error_number.h"

namespace verox {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbourAndFloorGoesDown) {
  struct Case {
    double value;
    int nearest;
    int floor;
  };
  const Case cases[] = {
      {2.5, 2, 2},
      {3.5, 4, 3},
      {-2.5, -2, -3},
      {-0.4, 0, -1},
      {2147483647.0, 2147483647, 2147483647},
      {-2147483648.0, -2147483648, -2147483648},
      {2147483647.4, 2147483647, 2147483647},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Nearest(c.value), c.nearest) << c.value;
    EXPECT_EQ(Floor(c.value), c.floor) << c.value;
  }
}

TEST(Rounding, NumbersBeyondTheIntegerRangeAreAnOverflow) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // 2147483647.5 rounds to the even 2147483648; -2147483648.5 floors below the range.
  for (double value : {1e13, -3e9, 2147483647.5, 2147483648.0, inf, -inf, nan}) {
    EXPECT_EQ(testing::ErrorNumberOf([&] { Nearest(value); }), kErrOverflow) << value;
  }
  for (double value : {-2147483648.5, 2147483648.0, nan}) {
    EXPECT_EQ(testing::ErrorNumberOf([&] { Floor(value); }), kErrOverflow) << value;
  }
}

}  // namespace
}  // namespace verox
