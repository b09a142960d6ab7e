#include "screen/clipping.h"

#include "base/rounding.h"

namespace verox {

int ClippingWindow(const Shell& shell) {
  return Floor(shell.state.sys(sysTextStyle));
}

bool CoveredByOtherWindow(const Shell& shell, int x, int y, int clipWindow) {
  const WindowTable& w = shell.state.windows;
  for (int slot = 1; slot <= kWindowSlots; ++slot) {
    if (slot == clipWindow || w.kind[slot] == kKindFree || w.shown[slot] != kOpen) continue;
    if (x >= w.x[slot] && x <= w.x[slot] + w.width[slot] && y >= w.y[slot] &&
        y <= w.y[slot] + w.height[slot]) {
      return true;
    }
  }
  return false;
}

}  // namespace verox
