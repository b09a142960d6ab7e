#include "screen/desktop_icons.h"

#include "base/rounding.h"
#include "screen/image.h"
#include "screen/text.h"

namespace verox {
namespace {

constexpr int16_t kRemoved = -100;

// The lower-left corner of the window that shows folder f, or (0, 0) for the desktop.
std::pair<int, int> FolderOrigin(const Shell& shell, int folder) {
  if (folder == 0) return {0, 0};
  const WindowTable& t = shell.state.windows;
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (t.kind[w] == kKindFolder && Floor(t.refA[w]) == folder) return {t.x[w], t.y[w]};
  }
  return {0, 0};
}

}  // namespace

int IconCoverage(const Shell& shell, int icon) {
  const IconRecord& record = shell.state.icons[icon];
  const auto [ox, oy] = FolderOrigin(shell, record.folder);
  const int x = ox + record.x;
  const int y = oy + record.y;
  const WindowTable& t = shell.state.windows;
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (t.shown[w] != kOpen) continue;
    if (t.kind[w] == kKindFolder && Floor(t.refA[w]) == record.folder) continue;
    if (x >= t.x[w] - 128 && x <= t.x[w] + t.width[w] + 231 && y >= t.y[w] - 25 &&
        y <= t.y[w] + t.height[w] + 25) {
      return w;
    }
  }
  return 0;
}

void DrawIconAndLabel(Shell& shell, int icon, bool highlighted, int labelBackground) {
  SharedState& st = shell.state;
  const IconRecord& record = st.icons[icon];
  const auto [ox, oy] = FolderOrigin(shell, record.folder);
  const int x = ox + record.x;
  const int y = oy + record.y;
  const bool covered = IconCoverage(shell, icon) != 0;
  if (covered) st.sys(sysTextStyle) = kClipEveryWindow;
  if (highlighted) st.sys(sysImageColor) = kHighlightColour;
  DrawIcon(shell, record.image.Trimmed(), x, y);
  st.sys(sysImageColor) = 0;
  const std::string label = record.label.Trimmed();
  DrawTextAt(shell, x - Nearest(label.size() / 2.0) * 8, y - 18, label, kDefaultTextColour,
             labelBackground);
  if (covered) st.sys(sysTextStyle) = 0;
}

void DrawDesktopIcons(Shell& shell) {
  SharedState& st = shell.state;
  if (st.sys(sysHideIcons) == 1) return;
  for (int i = 1; i <= st.iconCount; ++i) {
    const IconRecord& record = st.icons[i];
    if (record.folder != 0 || record.x == kRemoved || i == st.selectedIcon) continue;
    DrawIconAndLabel(shell, i, false, 250);
  }
  const int selected = st.selectedIcon;
  if (selected != 0 && st.icons[selected].folder == 0 && st.icons[selected].x != kRemoved) {
    DrawIconAndLabel(shell, selected, true, 250);
  }
}

}  // namespace verox
