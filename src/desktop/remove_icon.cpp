#include "desktop/remove_icon.h"

#include <vector>

#include "base/rounding.h"
#include "screen/windows.h"

namespace verox {
namespace {

void CloseFolderWindows(Shell& shell, int folder) {
  SharedState& st = shell.state;
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (!ShowsFolder(st, w, folder)) continue;
    st.sys(sysCloseRequest) = 1;  // part of a cascade: no redraw
    CloseWindow(shell, w);
    st.sys(sysCloseRequest) = 0;
  }
}

// `removing` marks the icons on the way down, so that folders lying in each other end.
void Remove(Shell& shell, int icon, std::vector<bool>& removing) {
  SharedState& st = shell.state;
  removing[static_cast<std::size_t>(icon)] = true;
  if (st.iconTarget[icon] == kFolderTarget) {
    for (int i = 1; i <= st.iconCount; ++i) {
      if (!removing[static_cast<std::size_t>(i)] && st.icons[i].folder == icon) {
        Remove(shell, i, removing);
      }
    }
    CloseFolderWindows(shell, icon);
  }
  shell.services.deleteIcon(shell, icon);
  if (st.selectedIcon == icon) st.selectedIcon = 0;
}

}  // namespace

void RemoveIcon(Shell& shell, int icon) {
  static_cast<void>(shell.state.icons[icon]);  // error 9 for an icon beyond the table
  std::vector<bool> removing(static_cast<std::size_t>(shell.state.iconCount) + 1);
  if (static_cast<std::size_t>(icon) >= removing.size()) removing.resize(icon + 1);
  Remove(shell, icon, removing);
}

}  // namespace verox
