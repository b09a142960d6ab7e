#include "screen/frame_mac.h"

#include <cmath>
#include <cstdlib>

#include "base/rounding.h"
#include "screen/primitives.h"
#include "screen/widgets.h"

namespace verox {
namespace {

constexpr int kButtonSide = 14;
constexpr int kButtonStep = 16;
constexpr int kFaceCentre = 24;
constexpr int kFaceSteps = 7;
constexpr int kPressedCentre = 188;

void Line(Shell& shell, int x1, int y1, int x2, int y2, int colour) {
  FillRect(shell, x1, y1, x2, y2, colour);
}

// floor(a / b) for b > 0, also for a negative height.
int FloorDiv(int a, int b) {
  return Floor(static_cast<double>(a) / b);
}

// The face gets lighter from the centre line (24) out to its edge (31).
int FaceColour(int row, int h) {
  const int half = FloorDiv(h, 2);
  // A face of height 0 or 1 has only its centre line; there is nothing to divide.
  if (half == 0) return kFaceCentre;
  return kFaceCentre + Nearest(static_cast<float>(row * kFaceSteps) / static_cast<float>(half));
}

}  // namespace

void DrawMacFrame(Shell& shell, int, const WindowRect& r, bool active) {
  const int titleColour = active ? 110 : 104;
  FillRect(shell, r.X + 5, r.T - 12, r.R - 5, r.T + 3, titleColour);
  // Brushed metal: short strokes whose height and shade follow the angle t.
  for (int t = 5; t <= r.W - 10; ++t) {
    const double c = std::cos(t);
    const int y = Nearest(r.T - 5 + 7 * c);
    Line(shell, Nearest(r.X + t), y, Nearest(r.X + t + std::abs(6 * c)), y,
         Nearest(titleColour + 2 - std::abs(5 * std::sin(t))));
  }
  FillQuarterDisc(shell, r.X + 5, r.T - 1, 5, titleColour, 2);
  FillQuarterDisc(shell, r.R - 5, r.T - 1, 5, titleColour, 1);
  FillRect(shell, r.X, r.Y, r.R, r.Y + 6, titleColour);
  FillRect(shell, r.X, r.Y, r.X + 6, r.T - 2, titleColour);
  FillRect(shell, r.R - 5, r.Y, r.R, r.T - 2, titleColour);
  Line(shell, r.X + 4, r.T + 3, r.R - 4, r.T + 3, 15);
}

// Button k covers x + 5 + 16k to x + 18 + 16k and 11 below to 2 above the top edge.
TitleButtons MacButtons(const WindowRect& r) {
  const auto at = [&](TitleButton button, int k) {
    const int x = r.X + 5 + kButtonStep * k;
    return TitleButtonBox{button, x, r.T - 11, x + kButtonSide - 1, r.T - 11 + kButtonSide - 1};
  };
  return {at(TitleButton::Close, 0), at(TitleButton::Minimise, 1), at(TitleButton::Move, 2)};
}

// 14 lines of 14 codes of the theme bitmap, line 0 at the box's bottom: 15 is
// transparent, a code above 39 a shade of the button's colour (113 active, lifted by 9
// for each button further right; 21 inactive), any other code its own colour.
void DrawMacButton(Shell& shell, const TitleButtonBox& box, int k, bool active, bool) {
  const auto& bitmap = shell.state.display.themeBitmap;
  const int base = active ? 113 : 21;
  const int lift = active ? 9 * k : 0;
  for (int l = 0; l < kButtonSide; ++l) {
    for (int j = 0; j < kButtonSide; ++j) {
      const int code = bitmap[l * kButtonSide + j];
      if (code == 15) continue;
      const int colour = code > 39 ? base + code - 40 + lift : code;
      PutPixel(shell, box.x1 + j, box.y1 + l, colour);
    }
  }
}

int MacMoveOffset(const WindowRect& r, int) {
  return r.W - 32;
}

void DrawMacFace(Shell& shell, int x, int y, int w, int h) {
  FillRoundedButton(shell, x, y, w, h, [h](int row) { return FaceColour(row, h); });
}

void DrawMacPressedFace(Shell& shell, int x, int y, int w, int h) {
  FillRoundedButton(shell, x, y, w, h, [](int row) { return kPressedCentre + row; });
}

}  // namespace verox
