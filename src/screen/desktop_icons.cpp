/*
 * Places and draws the user's icons, on the desktop and in folder windows. DrawIconAndLabel does
 * the work for one icon: it finds the screen position, tests whether a window may lie in front,
 * and sets the shared clipping and image colour values that the picture and text routines read.
 * Those values are set back to 0 afterwards, so later drawing is not affected. DrawDesktopIcons
 * runs it over the desktop's icons.
 */
#include "screen/desktop_icons.h"

#include "base/rounding.h"
#include "base/runtime_error.h"
#include "platform/machine.h"
#include "screen/image.h"
#include "screen/text.h"

namespace verox {
namespace {

bool CanBeRead(const Shell& shell, const std::string& path) {
  try {
    return shell.machine.fs().Exists(path) && !shell.machine.fs().IsFolder(path);
  } catch (const RuntimeError&) {
    return false;  // a name DOS cannot hold
  }
}

}  // namespace

void DrawIconPicture(Shell& shell, const std::string& path, int x, int y) {
  // An empty path is passed on as it is; only a named file that cannot be read is replaced by the
  // error picture.
  DrawIcon(shell, path.empty() || CanBeRead(shell, path) ? path : std::string(kErrorImage), x, y);
}

int FolderWindowOf(const Shell& shell, int folder) {
  if (folder == 0) return 0;
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (ShowsFolder(shell.state, w, folder)) return w;
  }
  return 0;
}

std::pair<int, int> IconScreenPosition(const Shell& shell, int icon) {
  const IconRecord& record = shell.state.icons[icon];
  const int w = FolderWindowOf(shell, record.folder);
  const WindowTable& t = shell.state.windows;
  // With w = 0 this adds entry 0 of the window table, so that entry's corner must be 0 for a
  // desktop icon to land at its own position.
  return {t.x[w] + record.x, t.y[w] + record.y};
}

int IconCoverage(const Shell& shell, int icon) {
  const IconRecord& record = shell.state.icons[icon];
  const auto [x, y] = IconScreenPosition(shell, icon);
  const WindowTable& t = shell.state.windows;
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (t.shown[w] != kOpen) continue;
    if (ShowsFolder(shell.state, w, record.folder)) continue;
    // The margins make room for the picture and label around the icon's corner. A window at x =
    // 200 with width 100 counts for icons from x = 72 to 531.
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
  const auto [x, y] = IconScreenPosition(shell, icon);
  // Windows in front hide an icon: every window a desktop icon, every window but the one
  // that shows it an icon in a folder; nothing lies in front of the current window.
  const int folderWindow = FolderWindowOf(shell, record.folder);
  // Coverage is only a rough test that decides whether clipping is needed; which pixels are hidden
  // is settled while drawing.
  const bool covered =
      IconCoverage(shell, icon) != 0 && (folderWindow == 0 || folderWindow != st.currentWindow);
  // The folder's own window must not hide its icon, so it becomes the clipping window.
  // kClipEveryWindow matches no slot, so no open window is exempt.
  if (covered) st.sys(sysTextStyle) = folderWindow != 0 ? folderWindow : kClipEveryWindow;
  if (highlighted) st.sys(sysImageColour) = kHighlightColour;
  DrawIconPicture(shell, record.image.Trimmed(), x, y);
  st.sys(sysImageColour) = 0;
  const std::string label = record.label.Trimmed();
  // Characters count as 8 pixels wide: a label of 6 starts 3 * 8 = 24 pixels left of x.
  DrawTextAt(shell, x - Nearest(label.size() / 2.0) * 8, y - 18, label, kDefaultTextColour,
             labelBackground);
  if (covered) st.sys(sysTextStyle) = 0;
}

void DrawDesktopIcons(Shell& shell) {
  SharedState& st = shell.state;
  if (st.sys(sysHideIcons) == 1) return;
  for (int i = 1; i <= st.iconCount; ++i) {
    const IconRecord& record = st.icons[i];
    // The selected icon is left for last so that its highlighted picture and label lie over its
    // neighbours.
    if (record.folder != 0 || record.x == kRemovedIconPosition || i == st.selectedIcon) continue;
    DrawIconAndLabel(shell, i, false, 250);
  }
  const int selected = st.selectedIcon;
  if (selected != 0 && st.icons[selected].folder == 0 &&
      st.icons[selected].x != kRemovedIconPosition) {
    DrawIconAndLabel(shell, selected, true, 250);
  }
}

}  // namespace verox
