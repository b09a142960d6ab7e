#include "desktop/desktop_step.h"

#include "desktop/control_clicks.h"
#include "desktop/double_click.h"
#include "desktop/icon_highlight.h"
#include "desktop/icon_hit.h"
#include "desktop/menus.h"
#include "screen/mouse.h"
#include "screen/windows.h"

namespace verox {
namespace {

void LeftButtonDown(Shell& shell) {
  SharedState& st = shell.state;
  const int kind = st.windows.kind[st.currentWindow];
  if (st.dragState == DragPhase::Dragging && st.sys(sysDragging) == 0) {
    // A drag started by a key or a menu entry drops at this click.
    if (st.dragWindow != 0 || ShowsIcons(shell) || kind == kKindFileManager)
      st.dragState = DragPhase::DropPending;
  } else if (ShowsIcons(shell) && st.hotIcon != st.selectedIcon) {
    MoveHighlight(shell);
  }
  st.clickState.left = true;
}

}  // namespace

void DesktopStep(Shell& shell) {
  SharedState& st = shell.state;
  const auto [held, right] = ReadPointer(shell);
  // A button held since before the current window opened is no click in it.
  const bool left = held && PressCameAfterOpening(st, st.currentWindow);
  st.clickState.left = false;
  CloseMenusReleasedElsewhere(shell, left || right);
  if (left && right && st.currentWindow != 0) CloseWindow(shell, st.currentWindow);
  if ((left || right) && st.sys(sysHideIcons) == 0) {
    // While the left button is held, the icon is the one it went down on: a quick hand
    // is off the icon before the drag can start.
    const int hit = left ? HitIcon(shell, st.leftPress.x, st.leftPress.y)
                         : HitIcon(shell, st.mouseX, st.mouseY);
    if (hit != 0) st.sys(sysLabelWindow) = st.currentWindow;
    st.selectedIcon = static_cast<int16_t>(hit);
  }
  if (left) LeftButtonDown(shell);
  OpenOnDoubleClick(shell);
  if (right && ShowsIcons(shell) && !st.clickState.left) OpenMenu(shell);
  TimeDoubleClick(shell);
  ClickControls(shell);
}

}  // namespace verox
