/*
 * Finds the icon under a point by testing the icons' boxes in number order; where boxes overlap,
 * the lowest number wins.
 */
#include "desktop/icon_hit.h"

namespace verox {

bool ShowsIcons(const Shell& shell) {
  const int current = shell.state.currentWindow;
  return current == 0 || shell.state.windows.kind[current] == kKindFolder;
}

int HitIcon(const Shell& shell, int x, int y) {
  const SharedState& st = shell.state;
  if (!ShowsIcons(shell)) return 0;
  const int originX = st.windows.x[st.currentWindow];
  const int originY = st.windows.y[st.currentWindow];
  for (int i = 1; i <= st.iconCount; ++i) {
    const IconRecord& icon = st.icons[i];
    if (icon.folder != st.openFolder || icon.x == kRemovedIconPosition) continue;
    const int left = originX + icon.x;
    const int bottom = originY + icon.y;
    // With the window at x 100 and the icon at x 30, x from 130 to 155 hits.
    if (x >= left && x <= left + 25 && y >= bottom && y <= bottom + 25) return i;
  }
  return 0;
}

}  // namespace verox
