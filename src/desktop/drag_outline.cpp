#include "desktop/drag_outline.h"

#include <algorithm>
#include <array>

#include "screen/cursor.h"
#include "screen/primitives.h"

namespace verox {
namespace {

constexpr int kSide = 24;
constexpr int kDark = 8;
constexpr int kLight = 15;

// A line of pixels from (x, y), one step (dx, dy) apart.
struct Strip {
  int x, y, dx, dy, length;
  std::pair<int, int> At(int i) const { return {x + dx * i, y + dy * i}; }
};

std::array<Strip, 4> SquareStrips(int x, int y) {
  return {{{x - kSide, y - kSide, 1, 0, kSide},
           {x - kSide, y, 1, 0, kSide},
           {x - kSide, y - kSide + 1, 0, 1, kSide},
           {x, y - kSide + 1, 0, 1, kSide}}};
}

// Left, right, bottom, top, as the pixels are kept; the dashes of the rows begin light.
std::array<Strip, 4> RectangleStrips(const std::array<int16_t, 4>& edges) {
  const auto [left, bottom, right, top] = edges;
  const int height = top - bottom + 1;
  const int width = right - left + 1;
  return {{{left, bottom, 0, 1, height},
           {right, bottom, 0, 1, height},
           {left, bottom, 1, 0, width},
           {left, top, 1, 0, width}}};
}

std::string Save(Shell& shell, const std::array<Strip, 4>& strips) {
  std::string pixels;
  for (const Strip& s : strips) {
    for (int i = 0; i < s.length; ++i) {
      const auto [x, y] = s.At(i);
      pixels += static_cast<char>(GetPixel(shell, x, y));
    }
  }
  return pixels;
}

void Restore(Shell& shell, const std::array<Strip, 4>& strips, const std::string& pixels) {
  std::size_t k = 0;
  for (const Strip& s : strips) {
    for (int i = 0; i < s.length && k < pixels.size(); ++i, ++k) {
      const auto [x, y] = s.At(i);
      PutPixel(shell, x, y, static_cast<unsigned char>(pixels[k]));
    }
  }
}

void Dash(Shell& shell, const Strip& s, int even, int odd) {
  for (int i = 0; i < s.length; ++i) {
    const auto [x, y] = s.At(i);
    PutPixel(shell, x, y, i % 2 == 0 ? even : odd);
  }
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
  const auto strips = SquareStrips(x, y);
  shell.state.dragOutline.iconPixels = Save(shell, strips);
  for (const Strip& s : strips) Dash(shell, s, kDark, kLight);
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
  const auto strips = RectangleStrips(st.dragOutline.windowEdges);
  st.systemStrings[strWindowOutline] = Save(shell, strips);
  Dash(shell, strips[0], kDark, kLight);
  Dash(shell, strips[1], kDark, kLight);
  Dash(shell, strips[2], kLight, kDark);
  Dash(shell, strips[3], kLight, kDark);
}

}  // namespace

void DrawDragOutline(Shell& shell) {
  SharedState& st = shell.state;
  DragOutline& outline = st.dragOutline;
  if (st.mouseX == outline.lastX && st.mouseY == outline.lastY) return;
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
