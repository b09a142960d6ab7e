/*
 * Draws quarter discs on a plain background and judges them by their pixels. One test scans the
 * surroundings of the centre to see that each quadrant stays on its own side and is mostly filled;
 * the other compares a quarter near the top edge with the same quarter drawn lower down.
 */
#include <gtest/gtest.h>

#include "screen/primitives.h"
#include "screen/widgets.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

constexpr int kScreen = 3;
constexpr int kDisc = 9;

class QuarterDisc : public testing::ShellTest {
 protected:
  QuarterDisc() { FillRect(shell, 1, 1, 640, 480, kScreen); }
};

TEST_F(QuarterDisc, EachQuadrantFillsOnlyItsOwnQuarter) {
  constexpr int cx = 320, cy = 240, r = 16;
  struct Case {
    int quadrant, xSign, ySign;
  };
  // Quadrants count counter-clockwise from the upper right; y grows upwards, so ySign 1 means
  // above the centre.
  const Case cases[] = {{1, 1, 1}, {2, -1, 1}, {3, -1, -1}, {4, 1, -1}};
  for (const Case& c : cases) {
    // Removes the previous quadrant, whose pixels would otherwise count as stray.
    FillRect(shell, 1, 1, 640, 480, kScreen);
    FillQuarterDisc(shell, cx, cy, r, kDisc, c.quadrant);
    SCOPED_TRACE(::testing::Message() << "quadrant " << c.quadrant);
    // Both sample points lie inside radius 16: (8, 8) is about 11.3 from the centre and (15, 3)
    // about 15.3.
    EXPECT_EQ(Pixel(cx + 8 * c.xSign, cy + 8 * c.ySign), kDisc);
    EXPECT_EQ(Pixel(cx + 15 * c.xSign, cy + 3 * c.ySign), kDisc);
    int filled = 0;
    // The scan goes two pixels past the radius on each side, so an overrun is seen too.
    for (int y = cy - r - 2; y <= cy + r + 2; ++y) {
      for (int x = cx - r - 2; x <= cx + r + 2; ++x) {
        if (Pixel(x, y) != kDisc) continue;
        ++filled;
        const int dx = x - cx, dy = y - cy;
        // Pixels on the axes through the centre are allowed, and the rim may be one pixel too far
        // out.
        EXPECT_TRUE(dx * c.xSign >= 0 && dy * c.ySign >= 0 &&
                    dx * dx + dy * dy <= (r + 1) * (r + 1))
            << "stray pixel at " << x << ", " << y;
      }
    }
    EXPECT_GT(filled, 150);  // of about 200 in a quarter of radius 16
  }
}

TEST_F(QuarterDisc, LinesThatReachTheTopOfTheScreenAreLeftOut) {
  // The same quarter is drawn once well inside the screen and once 10 lines below the
  // top; the upper one loses the lines at and above where its sine part reaches y 480.
  constexpr int low = 300, high = 470;
  for (int quadrant : {1, 2}) {
    FillRect(shell, 1, 1, 640, 480, kScreen);
    FillQuarterDisc(shell, 320, low, 16, kDisc, quadrant);
    FillQuarterDisc(shell, 320, high, 16, kDisc, quadrant);
    SCOPED_TRACE(::testing::Message() << "quadrant " << quadrant);
    for (int x = 300; x <= 340; ++x) {
      for (int row = 0; row <= 8; ++row) {
        EXPECT_EQ(Pixel(x, high + row), Pixel(x, low + row)) << x << ", row " << row;
      }
      EXPECT_EQ(Pixel(x, 479), kScreen) << x;
      EXPECT_EQ(Pixel(x, 480), kScreen) << x;
    }
    // Rows 9 and 10 are filled in the lower quarter, so their absence near the top comes from the
    // screen edge and not from the shape.
    EXPECT_EQ(Pixel(320, low + 9), kDisc);
    EXPECT_EQ(Pixel(320, low + 10), kDisc);
  }
}

}  // namespace
}  // namespace verox
