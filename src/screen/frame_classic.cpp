/*
 * Paints the plain frames, the title-bar buttons at the right end and the grey dialog buttons, all
 * from filled rectangles, bevels and single pixels. RightEndButtons fixes the boxes and
 * DrawRightEndButton paints inside the box it is given, so what is seen and what is clicked share
 * one layout. Coordinates grow upwards and both ends of a span are painted.
 */
#include "screen/frame_classic.h"

#include "screen/primitives.h"
#include "screen/widgets.h"

namespace verox {
namespace {

constexpr int kLightGrey = 7;
constexpr int kWhite = 15;
constexpr int kButtonColour = 12;
constexpr int kShadeColour = 4;

int TitleColour(bool active) {
  return active ? 254 : 253;
}

void Line(Shell& shell, int x1, int y1, int x2, int y2, int colour) {
  FillRect(shell, x1, y1, x2, y2, colour);
}

}  // namespace

void DrawVeroxDcFrame(Shell& shell, int, const WindowRect& r, bool active) {
  static constexpr int kRings[] = {0, 8, 7, 15, 7, 0};
  // Each ring is drawn on the left, bottom and right only. The title bar fills the ten lines below
  // the top edge between the rings, and the black line at r.T closes the frame.
  for (int t = 0; t < 6; ++t) {
    Line(shell, r.X + t, r.Y + t, r.X + t, r.T - 1, kRings[t]);
    Line(shell, r.X + t, r.Y + t, r.R - t, r.Y + t, kRings[t]);
    Line(shell, r.R - t, r.Y + t, r.R - t, r.T - 1, kRings[t]);
  }
  FillRect(shell, r.X + 6, r.T - 10, r.R - 6, r.T - 1, TitleColour(active));
  Line(shell, r.X, r.T, r.R, r.T, 0);
}

void DrawSimpleFrame(Shell& shell, int, const WindowRect& r, bool active) {
  const int colour = TitleColour(active);
  FillRect(shell, r.X, r.T - 6, r.R, r.T, colour);
  FillRect(shell, r.X, r.Y, r.R, r.Y + 6, colour);
  FillRect(shell, r.X, r.Y, r.X + 6, r.T - 6, colour);
  FillRect(shell, r.R - 6, r.Y, r.R, r.T, colour);
}

// With the right edge at 200, close covers x 190 to 200, move 170 to 180 and minimise 150 to 160.
TitleButtons RightEndButtons(const WindowRect& r) {
  const auto at = [&](TitleButton button, int l) {
    return TitleButtonBox{button, r.R - l, r.T - 10, r.R - l + 10, r.T};
  };
  return {at(TitleButton::Close, 10), at(TitleButton::Move, 30), at(TitleButton::Minimise, 50)};
}

void DrawRightEndButton(Shell& shell, const TitleButtonBox& box, int, bool, bool) {
  const int x = box.x1;
  const int y = box.y1;
  FillRect(shell, x + 1, y + 1, x + 9, y + 9, kButtonColour);
  Line(shell, x, y, x, y + 10, kWhite);
  Line(shell, x, y + 10, x + 10, y + 10, kWhite);
  // The dark edges come after the white ones and so take the two corners they share, lower left
  // and upper right.
  Line(shell, x, y, x + 10, y, kShadeColour);
  Line(shell, x + 10, y, x + 10, y + 10, kShadeColour);
  if (box.button == TitleButton::Close) {
    for (int l = 8; l >= 2; --l) {
      PutPixel(shell, x + 10 - l, y + 10 - l, kWhite);
      PutPixel(shell, x + 10 - l, y + l, kWhite);
    }
  } else if (box.button == TitleButton::Move) {
    Line(shell, x + 5, y + 2, x + 5, y + 8, kWhite);
    Line(shell, x + 2, y + 5, x + 8, y + 5, kWhite);
  }
}

// With the edge at 300 and the pointer at 275 the result is 25.
int KeepPointerDistance(const WindowRect& r, int pointerX) {
  return r.R - pointerX;
}

void DrawGreyFace(Shell& shell, int x, int y, int w, int h) {
  FillRect(shell, x, y, x + w, y + h, kLightGrey);
  DrawBevel(shell, x, y, x + w, y + h, kBevelRaised);
}

// Only the bevel is redrawn here and in DrawRaisedEdge, so what stands on the face survives a
// press.
void DrawSunkenEdge(Shell& shell, int x, int y, int w, int h) {
  DrawBevel(shell, x, y, x + w, y + h, kBevelSunken);
}

void DrawRaisedEdge(Shell& shell, int x, int y, int w, int h) {
  DrawBevel(shell, x, y, x + w, y + h, kBevelRaised);
}

}  // namespace verox
