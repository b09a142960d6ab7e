#include "desktop/drop.h"

#include "desktop/copy_by_drop.h"

namespace verox {
namespace {

constexpr int kSquare = 24;

void DropWindow(Shell& shell) {
  SharedState& st = shell.state;
  WindowTable& t = st.windows;
  const int w = st.dragWindow;
  t.x[w] = static_cast<int16_t>(st.mouseX - t.width[w] + static_cast<int>(st.sys(sysDragOffsetX)));
  t.y[w] = static_cast<int16_t>(st.mouseY - t.height[w]);
  st.currentWindow = static_cast<int16_t>(w);
}

// Whether folder f is the icon itself or lies in it (on the way up to the desktop).
bool LiesIn(const Shell& shell, int folder, int icon) {
  for (int steps = 0; folder != 0 && steps <= shell.state.iconCount; ++steps) {
    if (folder == icon) return true;
    folder = shell.state.icons[folder].folder;
  }
  return false;
}

void DropIcon(Shell& shell) {
  SharedState& st = shell.state;
  const WindowTable& t = st.windows;
  const int icon = st.dragIcon;
  const int w = st.currentWindow;
  int x = st.mouseX - kSquare;
  int y = st.mouseY - kSquare;
  if (t.kind[w] == kKindFolder && st.openFolder != 0) {
    const int inX = x - t.x[w];
    const int inY = y - t.y[w];
    if (inX >= 0 && inX <= t.width[w] && inY >= 0 && inY <= t.height[w]) {
      x = inX;
      y = inY;
    } else {
      st.openFolder = 0;  // beside the folder window: onto the desktop
    }
  } else if (t.kind[w] == kKindFileManager) {
    CopyIconFileInto(shell, icon, w);
    st.dragIcon = st.selectedIcon = 0;
    return;
  }
  if (LiesIn(shell, st.openFolder, icon)) return;
  IconRecord& record = st.icons[icon];
  const IconRecord before = record;
  record.x = static_cast<int16_t>(x);
  record.y = static_cast<int16_t>(y);
  try {
    shell.services.saveIcon(shell, icon);
  } catch (...) {
    record = before;
    throw;
  }
  // Saving selected the icon: the highlight goes with it, so that the next click
  // elsewhere gives the icon its own look back.
  st.hotIcon = st.selectedIcon;
  // The folder written is the open one; reading the files again takes it over.
  if (record.folder != st.openFolder) shell.services.reloadIcons(shell);
  st.dragIcon = 0;
}

}  // namespace

void Drop(Shell& shell) {
  if (shell.state.dragWindow != 0) {
    DropWindow(shell);
  } else if (shell.state.dragIcon != 0) {
    DropIcon(shell);
  }
}

}  // namespace verox
