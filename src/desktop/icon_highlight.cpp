#include "desktop/icon_highlight.h"

#include "screen/cursor.h"
#include "screen/desktop_icons.h"
#include "screen/text.h"

namespace verox {
namespace {

constexpr int kDesktopLabelBackground = 250;

// Whether icon i is on the screen: on the shown desktop, or in an open folder window.
bool IsVisible(const Shell& shell, int icon) {
  const SharedState& st = shell.state;
  const IconRecord& record = st.icons[icon];
  if (record.x == kRemovedIconPosition) return false;
  if (record.folder == 0) return st.sys(sysHideIcons) == 0;
  const int w = FolderWindowOf(shell, record.folder);
  return w != 0 && st.windows.shown[w] == kOpen;
}

// Whether icon i's corner lies inside window w.
bool LiesInside(const Shell& shell, int icon, int w) {
  const WindowTable& t = shell.state.windows;
  const auto [x, y] = IconScreenPosition(shell, icon);
  return x >= t.x[w] && x <= t.x[w] + t.width[w] && y >= t.y[w] && y <= t.y[w] + t.height[w];
}

void Draw(Shell& shell, int icon, bool highlighted) {
  const bool onDesktop = shell.state.icons[icon].folder == 0;
  DrawIconAndLabel(shell, icon, highlighted, onDesktop ? kDesktopLabelBackground : kNoColour);
}

}  // namespace

void MoveHighlight(Shell& shell) {
  SharedState& st = shell.state;
  HideCursor(shell);
  const int current = st.currentWindow;
  // A desktop icon under the current folder window stays hidden behind it.
  if (current != 0 && st.hotIcon != 0 && LiesInside(shell, st.hotIcon, current) &&
      st.icons[st.hotIcon].folder != st.openFolder) {
    st.hotIcon = 0;
  }
  if (st.hotIcon != 0 && IsVisible(shell, st.hotIcon)) Draw(shell, st.hotIcon, false);
  st.hotIcon = st.selectedIcon;
  if (st.hotIcon != 0 && IsVisible(shell, st.hotIcon)) {
    const IconRecord& record = st.icons[st.hotIcon];
    if (record.x != 0 || record.y != 0) Draw(shell, st.hotIcon, true);
  }
  ShowCursor(shell);
}

}  // namespace verox
