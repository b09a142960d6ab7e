#pragma once
// The clipping window of the text and image routines (system value 42): when it is set,
// pixels that lie inside any other open window are not drawn, so that something drawn
// for a window behind others stays behind them. A window covers x to x + width and y to
// y + height, both ends included.

#include "core/shell.h"

namespace verox {

// The window whose pixels may be drawn (rounded down from system value 42), 0 = none.
int ClippingWindow(const Shell& shell);

// Whether (x, y) lies inside an open window other than `clipWindow`.
bool CoveredByOtherWindow(const Shell& shell, int x, int y, int clipWindow);

}  // namespace verox
