#pragma once
// The window frame styles (`themeStyle`), one entry each: the metrics other parts place
// content with, the frame, the buttons of the title bar and the look of dialog buttons.
// A window's title-bar buttons are laid out once, by its style: the frame draws each
// button inside its box and a click inside the box takes it.
//
//   theme               1   2   3   4   5 Plex  6 VEROX DC  7 Simple  8 MacOS X
//   title bar height   15  21  11   6   7       11          6         7
//   border width        8   4   6   6   6        6          6         6
//   height added       22  12  17  12   0       12         12        12
//   reach above         0   0   0   0  11        0          0         3
//   title buttons      1-4, 6, 7 (and any other number): close, move and minimise at the
//                      right end, 20 pixels apart; 5: close at the right end of the title
//                      strip and minimise at its left end, lit under the pointer; 8:
//                      close, minimise and move at the left end, 16 pixels apart
// The height added goes onto every window when it is opened, for its title bar. The reach
// above is how far the frame is drawn over the window's top edge (the Plex title strip,
// the MacOS X title bar's white line): a window opens with that much room above it.

#include <vector>

#include "core/shell.h"

namespace verox {

// The rectangle of a window: lower-left corner (X, Y), right edge R, top edge T.
struct WindowRect {
  int X = 0, Y = 0, W = 0, H = 0, R = 0, T = 0;
};
WindowRect RectOfWindow(const Shell& shell, int window);

enum class TitleButton { Close, Minimise, Move };

// A title-bar button in screen coordinates, its edges included.
struct TitleButtonBox {
  TitleButton button = TitleButton::Close;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};
using TitleButtons = std::vector<TitleButtonBox>;

struct FrameStyle {
  int titleHeight = 0;
  int border = 0;
  int allowance = 0;
  // How far the frame is drawn above the window's top edge (a title strip that stands out).
  int reachAbove = 0;
  // The frame of a window, its buttons left to drawButton.
  void (*drawFrame)(Shell& shell, int window, const WindowRect& r, bool active) = nullptr;
  // The title-bar buttons of a window, in the order they are drawn.
  TitleButtons (*layoutButtons)(const WindowRect& r) = nullptr;
  // Button k of the layout in its box; `lit` while the pointer is over it.
  void (*drawButton)(Shell& shell, const TitleButtonBox& box, int k, bool active,
                     bool lit) = nullptr;
  // The buttons of the current window light up under the pointer.
  bool litUnderPointer = false;
  // A press on any button waits for the left button to come up (else only a move does).
  bool waitsAfterPress = false;
  // The distance from the pointer to the window's right edge that the move button's drag
  // keeps (system value 40).
  int (*moveOffset)(const WindowRect& r, int pointerX) = nullptr;
  // What the window covers, in a colour: the rectangle, less what the frame rounds off.
  void (*fillArea)(Shell& shell, const WindowRect& r, int colour) = nullptr;
  // A dialog button's face; the face while it is held down, and once it is let go.
  void (*drawFace)(Shell& shell, int x, int y, int w, int h) = nullptr;
  void (*drawPressed)(Shell& shell, int x, int y, int w, int h) = nullptr;
  void (*drawReleased)(Shell& shell, int x, int y, int w, int h) = nullptr;
};

// The style of a theme number; a number no style has gets the metrics 0, no frame and the
// buttons at the right end.
const FrameStyle& FrameStyleOf(int theme);
const FrameStyle& CurrentFrameStyle(const Shell& shell);

// The title-bar buttons of window w in the current style.
TitleButtons TitleButtonsOf(const Shell& shell, int window);

}  // namespace verox
