#include "screen/window_frame.h"

#include <cmath>
#include <cstdlib>

#include "base/rounding.h"
#include "screen/cursor.h"
#include "screen/palette.h"
#include "screen/primitives.h"
#include "screen/text.h"
#include "screen/widgets.h"

namespace verox {
namespace {

struct Metrics {
  int titleHeight;
  int border;
  int allowance;
};

Metrics MetricsOf(int theme) {
  static constexpr Metrics kByTheme[] = {
      {15, 8, 22}, {21, 4, 12}, {11, 6, 17}, {6, 6, 12},
      {7, 6, 0},   {11, 6, 12}, {6, 6, 12},  {7, 6, 12},
  };
  if (theme < 1 || theme > 8) return {0, 0, 0};
  return kByTheme[theme - 1];
}

// The window rectangle: lower-left corner (X, Y), right edge R, top edge T.
struct Rect {
  int X, Y, W, H, R, T;
};

Rect RectOf(const Shell& shell, int w) {
  const WindowTable& t = shell.state.windows;
  return {t.x[w], t.y[w], t.width[w], t.height[w], t.x[w] + t.width[w], t.y[w] + t.height[w]};
}

void Line(Shell& shell, int x1, int y1, int x2, int y2, int colour) {
  FillRect(shell, x1, y1, x2, y2, colour);
}

// The inner rectangle of the Plex frame: left edge, width and top of its title strip.
struct PlexInner {
  int x, w, top;
};

PlexInner PlexInnerOf(const Shell& shell, int window) {
  const Rect r = RectOf(shell, window);
  return {r.X + 10, r.W - 20, r.Y + 5 + (r.H - 10)};
}

}  // namespace

void DrawPlexCloseMark(Shell& shell, int window, int colour) {
  const PlexInner in = PlexInnerOf(shell, window);
  for (int l = 1; l <= 12; ++l) {
    for (int m = 1; m <= 2; ++m) {
      PutPixel(shell, in.x + in.w - 17 + l + m, in.top + 2 + l, colour);
      PutPixel(shell, in.x + in.w - l + m - 4, in.top + 2 + l, colour);
    }
  }
}

void DrawPlexMinimiseMark(Shell& shell, int window, int colour) {
  const PlexInner in = PlexInnerOf(shell, window);
  FillRect(shell, in.x + 3, in.top + 6, in.x + 10, in.top + 9, colour);
  for (int m = 3; m >= 0; --m)
    Line(shell, in.x + 13 - m, in.top + 7 - m, in.x + 13 - m, in.top + 8 + m, colour);
}

namespace {

void DrawPlexFrame(Shell& shell, int window, bool active) {
  const Rect r = RectOf(shell, window);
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

  DrawPlexCloseMark(shell, window, textColour);
  DrawPlexMinimiseMark(shell, window, textColour);
}

void DrawVeroxDcFrame(Shell& shell, const Rect& r, int titleColour) {
  static constexpr int kRings[] = {0, 8, 7, 15, 7, 0};
  for (int t = 0; t < 6; ++t) {
    Line(shell, r.X + t, r.Y + t, r.X + t, r.T - 1, kRings[t]);
    Line(shell, r.X + t, r.Y + t, r.R - t, r.Y + t, kRings[t]);
    Line(shell, r.R - t, r.Y + t, r.R - t, r.T - 1, kRings[t]);
  }
  FillRect(shell, r.X + 6, r.T - 10, r.R - 6, r.T - 1, titleColour);
  Line(shell, r.X, r.T, r.R, r.T, 0);
}

void DrawSimpleFrame(Shell& shell, const Rect& r, int titleColour) {
  FillRect(shell, r.X, r.T - 6, r.R, r.T, titleColour);
  FillRect(shell, r.X, r.Y, r.R, r.Y + 6, titleColour);
  FillRect(shell, r.X, r.Y, r.X + 6, r.T - 6, titleColour);
  FillRect(shell, r.R - 6, r.Y, r.R, r.T, titleColour);
}

void DrawMacButtons(Shell& shell, const Rect& r, bool active) {
  const auto& bitmap = shell.state.display.themeBitmap;
  const int base = active ? 113 : 21;
  for (int button = 0; button < 3; ++button) {
    const int lift = active ? 9 * button : 0;
    for (int l = 0; l < 14; ++l) {
      for (int j = 0; j < 14; ++j) {
        const int k = bitmap[l * 14 + j];
        if (k == 15) continue;
        const int colour = k > 39 ? base + k - 40 + lift : k;
        PutPixel(shell, r.X + 5 + 16 * button + j, r.T - 11 + l, colour);
      }
    }
  }
}

void DrawMacFrame(Shell& shell, const Rect& r, bool active) {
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
  DrawMacButtons(shell, r, active);
  Line(shell, r.X + 4, r.T + 3, r.R - 4, r.T + 3, 15);
}

// Close, minimise and a third button at the right end of the title bar.
void DrawTitleButtons(Shell& shell, const Rect& r) {
  for (int l : {10, 30, 50}) {
    FillRect(shell, r.R - l + 1, r.T - 9, r.R - l + 9, r.T - 1, 12);
    Line(shell, r.R - l, r.T - 10, r.R - l, r.T, 15);
    Line(shell, r.R - l, r.T, r.R - l + 10, r.T, 15);
    Line(shell, r.R - l, r.T - 10, r.R - l + 10, r.T - 10, 4);
    Line(shell, r.R - l + 10, r.T - 10, r.R - l + 10, r.T, 4);
  }
  for (int l = 8; l >= 2; --l) {
    PutPixel(shell, r.R - l, r.T - l, 15);
    PutPixel(shell, r.R - l, r.T + l - 10, 15);
  }
  Line(shell, r.R - 25, r.T - 8, r.R - 25, r.T - 2, 15);
  Line(shell, r.R - 28, r.T - 5, r.R - 22, r.T - 5, 15);
}

}  // namespace

int TitleBarHeight(const Shell& shell) {
  return MetricsOf(shell.state.themeStyle).titleHeight;
}
int BorderWidth(const Shell& shell) {
  return MetricsOf(shell.state.themeStyle).border;
}
int OpenHeightAllowance(const Shell& shell) {
  return MetricsOf(shell.state.themeStyle).allowance;
}

std::string FrameTitle(const Shell& shell, int window) {
  const auto& title = WindowKindOf(shell, window).title;
  return title ? title(shell, window) : std::string();
}

void FillWindowArea(Shell& shell, int window, int colour) {
  const Rect r = RectOf(shell, window);
  if (shell.state.themeStyle != kThemePlex) {
    FillRect(shell, r.X, r.Y, r.R, r.T, colour);
    return;
  }
  // Below the Plex frame's rounded lower corners (radius 6, their centres 6 pixels inside)
  // and beside the rounded ends of its title strip (radius 16, centres 16 pixels inside,
  // 4 and 5 lines below the top) only the frame draws.
  FillRect(shell, r.X + 5, r.Y, r.R - 5, r.Y + 4, colour);
  FillRect(shell, r.X, r.Y + 5, r.R, r.T - 5, colour);
  FillRect(shell, r.X + 16, r.T - 4, r.R - 16, r.T, colour);
}

void DrawWindowFrame(Shell& shell, int window) {
  if (window == 0 || shell.state.windows.width[window] == 0 ||
      shell.state.windows.height[window] == 0)
    return;
  const bool active = window == shell.state.currentWindow;
  const int theme = shell.state.themeStyle;
  const int titleColour = active ? 254 : 253;
  const Rect r = RectOf(shell, window);
  HideCursorWhenReady(shell);
  switch (theme) {
    case kThemePlex:
      DrawPlexFrame(shell, window, active);
      break;
    case kThemeVeroxDc:
      DrawVeroxDcFrame(shell, r, titleColour);
      break;
    case kThemeSimple:
      DrawSimpleFrame(shell, r, titleColour);
      break;
    case kThemeMacOsX:
      DrawMacFrame(shell, r, active);
      break;
    default:
      break;
  }
  if (theme != kThemePlex && theme != kThemeMacOsX) DrawTitleButtons(shell, r);
  ShowCursorWhenReady(shell);
}

}  // namespace verox
