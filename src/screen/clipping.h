#pragma once
// Two ways of keeping drawing off the windows in front.
//
// The clipping window of the text and image routines (system value 42): when it is set,
// pixels that lie inside any other open window are not drawn, so that something drawn
// for a window behind others stays behind them. A window covers x to x + width and y to
// y + height, both ends included.
//
// The visible part of a window: its rectangle less the rectangles of the open windows in
// front of it (the current window and those before it in zOrder), each with the part of
// its frame drawn above it. The current window is in front of all: all of it is visible. While a ScreenClipScope holds it, the screen primitives draw
// only there.

#include <utility>

#include "core/shell.h"

namespace verox {

// The window whose pixels may be drawn (rounded down from system value 42), 0 = none.
int ClippingWindow(const Shell& shell);

// Whether (x, y) lies inside an open window other than `clipWindow`.
bool CoveredByOtherWindow(const Shell& shell, int x, int y, int clipWindow);

// The part of window w that no open window in front of it covers, as rectangles that do
// not overlap; a clip that is on. Window 0, the desktop, lies behind every window.
ScreenClip VisiblePartOf(const Shell& shell, int window);

// Puts `clip` in force for its lifetime and the clip before it back at its end. An empty
// ScreenClip lifts any clip (the cursor is drawn over everything).
class ScreenClipScope {
 public:
  ScreenClipScope(Shell& shell, ScreenClip clip)
      : shell_(shell), previous_(std::exchange(shell.state.display.clip, std::move(clip))) {}
  ~ScreenClipScope() { shell_.state.display.clip = std::move(previous_); }
  ScreenClipScope(const ScreenClipScope&) = delete;
  ScreenClipScope& operator=(const ScreenClipScope&) = delete;

 private:
  Shell& shell_;
  ScreenClip previous_;
};

}  // namespace verox
