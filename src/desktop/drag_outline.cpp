#include "desktop/drag_outline.h"

#include <algorithm>
#include <array>
#include <utility>

#include "screen/cursor.h"
#include "screen/primitives.h"

namespace verox {
namespace {

constexpr int kSide = 24;
constexpr int kDark = 8;
constexpr int kLight = 15;

// A line of pixels from (x, y), one step (dx, dy) apart, dashed in two colours from its
// first pixel on.
struct Strip {
  int x, y, dx, dy, length;
  int even, odd;
  std::pair<int, int> At(int i) const { return {x + dx * i, y + dy * i}; }
  int Dash(int i) const { return i % 2 == 0 ? even : odd; }
};
using Strips = std::array<Strip, 4>;

Strips SquareStrips(int x, int y) {
  return {{{x - kSide, y - kSide, 1, 0, kSide, kDark, kLight},
           {x - kSide, y, 1, 0, kSide, kDark, kLight},
           {x - kSide, y - kSide + 1, 0, 1, kSide, kDark, kLight},
           {x, y - kSide + 1, 0, 1, kSide, kDark, kLight}}};
}

// Left, right, bottom, top, as the pixels are kept; the rows begin light.
Strips RectangleStrips(const std::array<int16_t, 4>& edges) {
  const auto [left, bottom, right, top] = edges;
  const int height = top - bottom + 1;
  const int width = right - left + 1;
  return {{{left, bottom, 0, 1, height, kDark, kLight},
           {right, bottom, 0, 1, height, kDark, kLight},
           {left, bottom, 1, 0, width, kLight, kDark},
           {left, top, 1, 0, width, kLight, kDark}}};
}

std::string Save(Shell& shell, const Strips& strips) {
  std::string pixels;
  for (const Strip& s : strips) {
    for (int i = 0; i < s.length; ++i) {
      const auto [x, y] = s.At(i);
      pixels += static_cast<char>(GetPixel(shell, x, y));
    }
  }
  return pixels;
}

void Draw(Shell& shell, const Strips& strips) {
  for (const Strip& s : strips) {
    for (int i = 0; i < s.length; ++i) {
      const auto [x, y] = s.At(i);
      PutPixel(shell, x, y, s.Dash(i));
    }
  }
}

bool Covers(const Strip& s, std::pair<int, int> point) {
  const auto [x, y] = point;
  if (s.dy == 0) return y == s.y && x >= s.x && x < s.x + s.length;
  return x == s.x && y >= s.y && y < s.y + s.length;
}

// Calls `visit(x, y, dash, k)` for every pixel of the outline as it shows on the screen:
// where strips cross, the one drawn last; k is the pixel's place among the kept pixels.
template <typename Visit>
void ForEachShownPixel(const Strips& strips, Visit&& visit) {
  std::size_t k = 0;
  for (std::size_t n = 0; n < strips.size(); ++n) {
    const Strip& s = strips[n];
    for (int i = 0; i < s.length; ++i, ++k) {
      const auto point = s.At(i);
      bool later = false;
      for (std::size_t m = n + 1; m < strips.size(); ++m) later = later || Covers(strips[m], point);
      if (!later) visit(point.first, point.second, s.Dash(i), k);
    }
  }
}

// Puts the kept pixels back where the dashes still are. Where something was drawn over
// the outline since (a window that became current while an icon was dragged over it),
// the newer pixels stay.
void Restore(Shell& shell, const Strips& strips, const std::string& pixels) {
  ForEachShownPixel(strips, [&](int x, int y, int dash, std::size_t k) {
    if (k < pixels.size() && GetPixel(shell, x, y) == dash) {
      PutPixel(shell, x, y, static_cast<unsigned char>(pixels[k]));
    }
  });
}

// Whether every dash on the screen is still there (pixels off the screen do not count).
bool Intact(Shell& shell, const Strips& strips) {
  bool intact = true;
  ForEachShownPixel(strips, [&](int x, int y, int dash, std::size_t) {
    if (x >= 1 && x <= 640 && y >= 1 && y <= 480 && GetPixel(shell, x, y) != dash) intact = false;
  });
  return intact;
}

void EraseSquare(Shell& shell) {
  DragOutline& outline = shell.state.dragOutline;
  Restore(shell, SquareStrips(outline.lastX, outline.lastY), outline.iconPixels);
  outline.iconPixels.clear();
}

void EraseRectangle(Shell& shell) {
  std::string& pixels = shell.state.systemStrings[strWindowOutline];
  Restore(shell, RectangleStrips(shell.state.dragOutline.windowEdges), pixels);
  pixels.clear();
}

void DrawSquare(Shell& shell, int x, int y) {
  EraseSquare(shell);
  if (x <= kSide - 1 || y <= kSide - 1) return;  // no square at the very edge
  const Strips strips = SquareStrips(x, y);
  shell.state.dragOutline.iconPixels = Save(shell, strips);
  Draw(shell, strips);
}

void DrawRectangle(Shell& shell, int x, int y) {
  SharedState& st = shell.state;
  EraseRectangle(shell);
  const int w = st.dragWindow;
  const int offset = static_cast<int>(st.sys(sysDragOffsetX));
  const int left = std::max(1, x - st.windows.width[w] + offset);
  const int bottom = std::max(1, y - st.windows.height[w]);
  st.dragOutline.windowEdges = {static_cast<int16_t>(left), static_cast<int16_t>(bottom),
                                static_cast<int16_t>(x + offset), static_cast<int16_t>(y)};
  const Strips strips = RectangleStrips(st.dragOutline.windowEdges);
  st.systemStrings[strWindowOutline] = Save(shell, strips);
  Draw(shell, strips);
}

// Whether the outline drawn last is still whole on the screen.
bool OutlineIntact(Shell& shell) {
  const SharedState& st = shell.state;
  if (st.dragWindow != 0) {
    return st.systemStrings[strWindowOutline].empty() ||
           Intact(shell, RectangleStrips(st.dragOutline.windowEdges));
  }
  return st.dragOutline.iconPixels.empty() ||
         Intact(shell, SquareStrips(st.dragOutline.lastX, st.dragOutline.lastY));
}

}  // namespace

void DrawDragOutline(Shell& shell) {
  SharedState& st = shell.state;
  DragOutline& outline = st.dragOutline;
  // Drawn again where the pointer stands too when something was drawn over it.
  if (st.mouseX == outline.lastX && st.mouseY == outline.lastY && OutlineIntact(shell)) return;
  HideCursor(shell);
  if (st.dragWindow != 0) {
    DrawRectangle(shell, st.mouseX, st.mouseY);
  } else {
    DrawSquare(shell, st.mouseX, st.mouseY);
  }
  ShowCursor(shell);
  outline.lastX = st.mouseX;
  outline.lastY = st.mouseY;
}

void EraseDragOutline(Shell& shell) {
  HideCursor(shell);
  EraseSquare(shell);
  EraseRectangle(shell);
  ShowCursor(shell);
}

}  // namespace verox
