#include "screen/text_box.h"
#include "screen/window_frame.h"
#include "screen/windows.h"
#include "shell/per_cycle_events.h"

namespace verox {
namespace {

struct Point {
  int x = 0;
  int y = 0;
};

bool Over(const SharedState& st, int w, Point p) {
  const WindowTable& t = st.windows;
  return w >= 1 && w <= kWindowSlots && t.kind[w] != kKindFree && t.shown[w] == kOpen &&
         p.x >= t.x[w] && p.x <= t.x[w] + t.width[w] && p.y >= t.y[w] &&
         p.y <= t.y[w] + t.height[w] + 11;
}

int FrontOtherWindowUnder(const SharedState& st, Point p) {
  for (int k = 1; k <= kWindowSlots; ++k) {
    const int w = st.zOrder[k];
    if (w != st.currentWindow && Over(st, w, p)) return w;
  }
  return 0;
}

// The focus moves by a click while the left button is held and nothing is dragged: to
// the window the click went down in, even when the pointer left it before the cycle saw
// the press, and only when it went down after that window opened. A dragged icon and a
// focus that follows the mouse go by the pointer.
bool ByClick(const SharedState& st) {
  return st.clickState.left && st.dragState == DragPhase::Idle;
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
  const bool byClick = ByClick(st);
  const Point p = byClick ? Point{st.leftPress.x, st.leftPress.y} : Point{st.mouseX, st.mouseY};
  const auto mayTake = [&](int w) { return !byClick || PressCameAfterOpening(st, w); };
  if (Over(st, current, p)) return;
  const int other = static_cast<int>(st.sys(sysOtherWindow));
  if (other != current && Over(st, other, p)) {
    if (mayTake(other)) ChangeTo(shell, other);
    return;
  }
  const int found = FrontOtherWindowUnder(st, p);
  if (found != 0 && !mayTake(found)) return;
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
