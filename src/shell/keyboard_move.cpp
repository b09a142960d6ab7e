/*
 * One procedure both starts and ends a move by key: when nothing is dragged it picks up the hot
 * icon or else the current window, and during a drag it marks the drop as pending.
 */
#include "base/rounding.h"
#include "desktop/drag_start.h"
#include "shell/per_cycle_events.h"

namespace verox {

void KeyboardMove(Shell& shell) {
  SharedState& st = shell.state;
  const WindowTable& t = st.windows;
  const int w = st.currentWindow;
  if (st.dragState == DragPhase::Idle && st.hotIcon != 0 &&
      (w == 0 || ShowsFolder(st, w, st.icons[st.hotIcon].folder))) {
    StartIconDrag(shell, st.hotIcon, DragHold::UntilClick);
  } else if (st.dragState == DragPhase::Idle && w != 0 && t.shown[w] == kOpen &&
             t.kind[w] != kKindSystemMenu && t.kind[w] != kKindControlPanel) {
    // The last argument is the distance from the pointer to the right edge: x 100, width 300 and
    // mouseX 350 give 50.
    StartWindowDrag(shell, w, DragHold::UntilClick, t.x[w] + t.width[w] - st.mouseX);
  } else if (st.dragState == DragPhase::Dragging) {
    st.dragState = DragPhase::DropPending;
  }
}

}  // namespace verox
