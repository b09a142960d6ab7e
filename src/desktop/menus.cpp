/*
 * Opens the pop-up menus and closes them, finding open ones by the kind of each window slot.
 * OpenMenu closes every menu before it opens one, while CloseMenusReleasedElsewhere spares a menu
 * under the pointer.
 */
#include "desktop/menus.h"

#include "desktop/desktop_menu.h"
#include "desktop/icon_menu.h"
#include "screen/mouse.h"
#include "screen/windows.h"

namespace verox {
namespace {

bool IsMenu(const Shell& shell, int w) {
  const int kind = shell.state.windows.kind[w];
  return kind == kKindDesktopMenu || kind == kKindIconMenu;
}

bool PointerOver(const Shell& shell, int w) {
  const SharedState& st = shell.state;
  const WindowTable& t = st.windows;
  return st.mouseX >= t.x[w] && st.mouseX <= t.x[w] + t.width[w] && st.mouseY >= t.y[w] &&
         st.mouseY <= t.y[w] + t.height[w] + 11;
}

// Closes menu w; the window that was current stays so unless it was the menu.
void CloseMenu(Shell& shell, int w) {
  SharedState& st = shell.state;
  const int current = st.currentWindow;
  // Saved because the close may change it; it is put back before the other window is activated.
  const int16_t folder = st.openFolder;
  CloseWindow(shell, w);
  if (current != w && current != 0 && st.windows.kind[current] != kKindFree) {
    st.openFolder = folder;
    ActivateWindow(shell, current);
  }
}

void CloseMenus(Shell& shell, bool onlyElsewhere) {
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (IsMenu(shell, w) && !(onlyElsewhere && PointerOver(shell, w))) CloseMenu(shell, w);
  }
}

}  // namespace

void OpenMenu(Shell& shell) {
  SharedState& st = shell.state;
  st.clickState.right = true;
  CloseMenus(shell, false);
  // Held back until the menu is open and both buttons are up.
  std::optional<RuntimeError> error;
  if (st.selectedIcon != 0) {
    error = OpenIconMenu(shell, st.selectedIcon);
  } else {
    OpenDesktopMenu(shell);
  }
  WaitRightRelease(shell);
  WaitLeftRelease(shell);
  if (error) throw *error;
}

void CloseMenusReleasedElsewhere(Shell& shell, bool buttonDown) {
  // Button up now with sysPrevClick still 1 marks the release; a held button closes nothing.
  if (!buttonDown && shell.state.sys(sysPrevClick) == 1) CloseMenus(shell, true);
}

}  // namespace verox
