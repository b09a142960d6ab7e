// The curve fills of widgets.h. Both sweep an angle in steps of 0.004 and fill a screen
// line each time the sine part reaches a new line. The angle is accumulated in single
// precision (t = t + 0.004 in a float), and sine, cosine and the products are single
// precision too, so that every run visits the same angles and the shapes come out pixel
// for pixel the same on every machine.

#include <cmath>
#include <cstdlib>

#include "base/rounding.h"
#include "screen/primitives.h"
#include "screen/widgets.h"

namespace verox {
namespace {

// A little below pi, so that the sine at +-kPi has the sign of the half the sweep moves
// into; with a value above pi the upper-left quarter would mark a pixel below its centre.
constexpr float kPi = 3.14159f;
constexpr float kAngleStep = 0.004f;
constexpr float kScreenTop = 480.0f;
constexpr int kOutlineAbove = 24;
constexpr int kOutlineBelow = 30;

struct Sweep {
  float from;
  float to;
  float step;
  bool spanToTheLeft;  // the span runs from x + hw to x, else from x to x + hw
};

// Quadrants 1 upper right, 2 upper left, 3 lower left, 4 lower right.
constexpr Sweep kQuadrantSweeps[4] = {
    {0.0f, kPi, kAngleStep, false},
    {kPi, 0.0f, -kAngleStep, true},
    {0.0f, -kPi, -kAngleStep, true},
    {-kPi, 0.0f, kAngleStep, false},
};

bool Before(float t, const Sweep& sweep) {
  return sweep.step > 0 ? t <= sweep.to : t >= sweep.to;
}

}  // namespace

void FillQuarterDisc(Shell& shell, int x, int y, int radius, int colour, int quadrant) {
  if (quadrant < 1 || quadrant > 4) return;
  const Sweep& sweep = kQuadrantSweeps[quadrant - 1];
  const float r = static_cast<float>(radius);
  int row = 0;
  int hw = 0;  // keeps the sign of the cosine: a span on the wrong side crosses and draws nothing
  float dy = 0.0f;
  const auto fillLine = [&](int line) {
    if (static_cast<float>(y) + dy >= kScreenTop) return;
    if (sweep.spanToTheLeft) {
      FillRect(shell, x + hw, line, x, line, colour);
    } else {
      FillRect(shell, x, line, x + hw, line, colour);
    }
  };
  for (float t = sweep.from; Before(t, sweep); t += sweep.step) {
    const float dx = std::cos(t) * r;
    dy = std::sin(t) * r;
    if (Floor(dy) != row) {
      fillLine(y + row);
      hw = 0;
      row = Floor(dy);
    } else if (Floor(std::fabs(dx)) > std::abs(hw)) {
      hw = Nearest(dx);
    }
  }
  fillLine(y + Nearest(dy));
}

void FillRoundedButton(Shell& shell, int x, int y, int w, int h, const RowColour& rowColour) {
  const int cx = x + Floor(w / 2.0);
  const int halfHeight = Floor(h / 2.0);
  const int yc = y + halfHeight;
  const float width = static_cast<float>(w);
  int row = 0;
  int hw = 0;
  for (float t = 0.0f; t <= kPi; t += kAngleStep) {
    // The half is taken by truncating towards zero, for negative cosines too.
    const int dx = Nearest(std::cos(t) * width) / 2;
    const int dy = Nearest(std::sin(t) * width) / 2;
    if (dy != row) {
      const int colour = rowColour(row);
      FillRect(shell, cx - hw, yc + row, cx + hw, yc + row, colour);
      FillRect(shell, cx - hw, yc - row, cx + hw, yc - row, colour);
      PutPixel(shell, cx - hw, yc + row, kOutlineAbove);
      PutPixel(shell, cx + hw, yc + row, kOutlineAbove);
      PutPixel(shell, cx - hw, yc - row, kOutlineBelow);
      PutPixel(shell, cx + hw, yc - row, kOutlineBelow);
      if (halfHeight <= dy) break;
      hw = 0;
      row = dy;
    } else if (std::abs(dx) > std::abs(hw)) {
      hw = std::abs(dx);
    }
  }
  FillRect(shell, cx - hw + 1, yc + row + 1, cx + hw - 1, yc + row + 1, kOutlineAbove);
  FillRect(shell, cx - hw + 1, yc - row - 1, cx + hw - 1, yc - row - 1, kOutlineBelow);
}

}  // namespace verox
