#include "screen/text_box.h"
#include "screen/window_frame.h"
#include "screen/windows.h"
#include "shell/per_cycle_events.h"

namespace verox {
namespace {

bool Over(const SharedState& st, int w) {
  const WindowTable& t = st.windows;
  return w >= 1 && w <= kWindowSlots && t.kind[w] != kKindFree && t.shown[w] == kOpen &&
         st.mouseX >= t.x[w] && st.mouseX <= t.x[w] + t.width[w] && st.mouseY >= t.y[w] &&
         st.mouseY <= t.y[w] + t.height[w] + 11;
}

int FrontOtherWindowUnderMouse(const SharedState& st) {
  for (int k = 1; k <= kWindowSlots; ++k) {
    const int w = st.zOrder[k];
    if (w != st.currentWindow && Over(st, w)) return w;
  }
  return 0;
}

void DropTextBoxFocus(Shell& shell) {
  SharedState& st = shell.state;
  const int c = st.focusControl;
  if (c == 0) return;
  st.focusControl = 0;
  if (st.controls[c].kind == kControlTextBox) DrawTextBox(shell, c);
}

// Activates w and remembers the window that was current for the quick change back.
void ChangeTo(Shell& shell, int w) {
  shell.state.sys(sysOtherWindow) = shell.state.currentWindow;
  ActivateWindow(shell, w);
}

}  // namespace

void FollowFocus(Shell& shell) {
  SharedState& st = shell.state;
  const bool iconDragged = st.dragState == DragPhase::Dragging && st.dragWindow == 0;
  if (!st.clickState.left && st.focusMode != static_cast<int16_t>(FocusMode::FollowsMouse) &&
      !iconDragged)
    return;
  const int current = st.currentWindow;
  if (Over(st, current)) return;
  const int other = static_cast<int>(st.sys(sysOtherWindow));
  if (other != current && Over(st, other)) {
    ChangeTo(shell, other);
    return;
  }
  const int found = FrontOtherWindowUnderMouse(st);
  const int kind = st.windows.kind[found];
  if (st.dragState != DragPhase::Idle && kind != kKindFolder && kind != kKindFileManager) return;
  DropTextBoxFocus(shell);
  if (found != 0) {
    ChangeTo(shell, found);
  } else if (current != 0) {
    st.openFolder = 0;
    st.currentWindow = 0;
    DrawWindowFrame(shell, current);
  }
}

}  // namespace verox
