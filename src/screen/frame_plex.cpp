#include "screen/frame_plex.h"

#include <cmath>
#include <cstdlib>

#include "base/rounding.h"
#include "screen/primitives.h"
#include "screen/text.h"
#include "screen/widgets.h"
#include "screen/window_frame.h"

namespace verox {
namespace {

constexpr int kLitColour = 42;
constexpr int kFirstBand = 100;
constexpr int kBands = 10;

// floor(a / b) for b > 0, also for a negative width.
int FloorDiv(int a, int b) {
  return Floor(static_cast<double>(a) / b);
}

// The cross, two pixels thick, from the box's left edge and bottom.
void DrawCloseMark(Shell& shell, const TitleButtonBox& box, int colour) {
  for (int l = 1; l <= 12; ++l) {
    for (int m = 1; m <= 2; ++m) {
      PutPixel(shell, box.x1 - 1 + l + m, box.y1 + l, colour);
      PutPixel(shell, box.x1 + 12 - l + m, box.y1 + l, colour);
    }
  }
}

// A small box and the triangle right of it.
void DrawMinimiseMark(Shell& shell, const TitleButtonBox& box, int colour) {
  FillRect(shell, box.x1 + 4, box.y1 + 6, box.x1 + 11, box.y1 + 9, colour);
  for (int m = 3; m >= 0; --m) {
    FillRect(shell, box.x1 + 14 - m, box.y1 + 7 - m, box.x1 + 14 - m, box.y1 + 8 + m, colour);
  }
}

}  // namespace

void DrawPlexFrame(Shell& shell, int window, const WindowRect& r, bool active) {
  const double x = r.X + 10;
  const double y = r.Y + 5;
  const double w = r.W - 20;
  const double top = y + (r.H - 10);
  const int base = active ? 113 : 100;
  const int textColour = active ? 15 : 0;
  const int ix = static_cast<int>(x);
  const int iy = static_cast<int>(y);
  const int iw = static_cast<int>(w);
  const int itop = static_cast<int>(top);

  // The centred tab: brightening from its ends towards its middle.
  const double a = x + (w - 150) / 2 + 9;
  const double b = x + w - (w - 150) / 2;
  FillRect(shell, Nearest(a + 32), itop, ix + iw - 6, itop + 16, base);
  FillRect(shell, ix + 6, itop, Nearest(b - 32), itop + 16, base);
  for (int e = 1; e <= 10; ++e) {
    FillRect(shell, Nearest(a + 3 * e), itop, Nearest(a + 3 * e + 2), itop + 16, base + e);
    FillRect(shell, Nearest(b - 3 * e - 2), itop, Nearest(b - 3 * e), itop + 16, base + e);
  }
  FillRect(shell, Nearest(a + 33), itop, Nearest(b - 33), itop + 16, base + 10);

  FillQuarterDisc(shell, ix + iw - 6, itop, 16, base, 1);
  FillQuarterDisc(shell, ix + 6, itop + 1, 16, base, 2);
  FillQuarterDisc(shell, ix - 4, iy + 1, 6, base, 3);
  FillQuarterDisc(shell, ix + iw + 4, iy + 1, 6, base, 4);

  FillRect(shell, ix - 10, iy, ix - 5, itop, base);
  FillRect(shell, ix - 5, iy - 5, ix + iw + 5, iy, base);
  FillRect(shell, ix + iw + 5, iy, ix + iw + 10, itop + 1, base);
  FillRect(shell, ix - 5, itop, ix + 5, itop, base);

  // The glow: twelve lines of 46 codes, mirrored about the middle.
  const int cx = Nearest(x + w / 2);
  const auto& bitmap = shell.state.display.themeBitmap;
  for (int l = 0; l < 12; ++l) {
    for (int j = 0; j < 46; ++j) {
      const int k = bitmap[l * 46 + j];
      if (k == 0) continue;
      const int colour = active ? 122 + k : 100 + k;
      PutPixel(shell, cx + j, itop + 5 + l, colour);
      PutPixel(shell, cx - j, itop + 5 + l, colour);
    }
  }

  const std::string title = FrameTitle(shell, window);
  DrawTextAt(shell, Nearest(x + std::abs(w - 8.0 * title.size()) / 2 - 8), itop - 2, title,
             textColour, kNoColour);
}

// The close box lies at x + w - 26 to x + w - 12 and 3 below to 10 above the top edge,
// the minimise box at x + 9 to x + 25 and 5 below to 15 above it.
TitleButtons PlexButtons(const WindowRect& r) {
  return {{TitleButton::Close, r.R - 26, r.T - 3, r.R - 12, r.T + 10},
          {TitleButton::Minimise, r.X + 9, r.T - 5, r.X + 25, r.T + 15}};
}

void DrawPlexButton(Shell& shell, const TitleButtonBox& box, int, bool active, bool lit) {
  const int colour = lit ? kLitColour : active ? 15 : 0;
  if (box.button == TitleButton::Close) {
    DrawCloseMark(shell, box, colour);
  } else {
    DrawMinimiseMark(shell, box, colour);
  }
}

void FillPlexArea(Shell& shell, const WindowRect& r, int colour) {
  // The rounded lower corners have radius 6, their centres 6 pixels inside; the rounded
  // ends of the title strip radius 16, centres 16 pixels inside, 4 and 5 lines below the
  // top.
  FillRect(shell, r.X + 5, r.Y, r.R - 5, r.Y + 4, colour);
  FillRect(shell, r.X, r.Y + 5, r.R, r.T - 5, colour);
  FillRect(shell, r.X + 16, r.T - 4, r.R - 16, r.T, colour);
}

void DrawPlexFace(Shell& shell, int x, int y, int w, int h) {
  for (int a = 0; a < kBands; ++a) {
    FillRect(shell, x + FloorDiv(w * a, kBands), y, x + FloorDiv(w * (a + 1), kBands), y + h,
             kFirstBand + a);
  }
  DrawBevel(shell, x, y, x + w, y + h, kBevelRaised);
}

}  // namespace verox
