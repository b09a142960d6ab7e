// The buttons in the title bars, where the frame style lays them out (frame_style.h): a
// click inside a button's box closes, minimises or moves the front-most window under the
// pointer; in the Plex style the buttons of the current window also light up while the
// pointer is over them.

#include "desktop/drag_start.h"
#include "screen/background.h"
#include "screen/mouse.h"
#include "screen/window_frame.h"
#include "screen/windows.h"
#include "shell/per_cycle_events.h"

namespace verox {
namespace {

bool Within(int value, int low, int high) {
  return value >= low && value <= high;
}

bool UnderMouse(const SharedState& st, int w) {
  const WindowTable& t = st.windows;
  return t.shown[w] == kOpen && Within(st.mouseX, t.x[w], t.x[w] + t.width[w]) &&
         Within(st.mouseY, t.y[w], t.y[w] + t.height[w] + 11);
}

// The front-most window under the pointer: a window hidden behind another one does not
// take the click on its buttons.
int FrontWindowUnderMouse(const SharedState& st) {
  for (int k = 1; k <= kWindowSlots; ++k) {
    const int w = st.zOrder[k];
    if (st.windows.kind[w] != kKindFree && UnderMouse(st, w)) return w;
  }
  return 0;
}

// The system value that says a lit button is lit.
SystemValue LitValue(TitleButton button) {
  return button == TitleButton::Close ? sysHoverClose : sysHoverOther;
}

void Minimise(Shell& shell, int w) {
  SharedState& st = shell.state;
  st.windows.shown[w] = kMinimised;
  st.currentWindow = 0;
  st.openFolder = 0;
  DrawBackground(shell);
}

bool Movable(const SharedState& st, int w) {
  const int kind = st.windows.kind[w];
  return st.dragState == DragPhase::Idle && kind != kKindSystemMenu && kind != kKindControlPanel;
}

void Press(Shell& shell, int w, TitleButton button) {
  const FrameStyle& style = CurrentFrameStyle(shell);
  switch (button) {
    case TitleButton::Close:
      CloseWindow(shell, w);
      break;
    case TitleButton::Minimise:
      Minimise(shell, w);
      break;
    case TitleButton::Move:
      if (!Movable(shell.state, w)) break;
      StartWindowDrag(shell, w, DragHold::ButtonHeld,
                      style.moveOffset(RectOfWindow(shell, w), shell.state.mouseX));
      if (!style.waitsAfterPress) WaitLeftRelease(shell);
      break;
  }
  if (style.waitsAfterPress) WaitLeftRelease(shell);
}

// The lit buttons belong to the current window; a button lit there goes out when the
// pointer leaves it, whichever window the pointer is over now.
void LightUnderPointer(Shell& shell, int under) {
  SharedState& st = shell.state;
  const int current = st.currentWindow;
  const TitleButtons buttons = TitleButtonsOf(shell, current);
  for (std::size_t k = 0; k < buttons.size(); ++k) {
    const TitleButtonBox& box = buttons[k];
    const bool over = under != 0 && under == current && box.Contains(st.mouseX, st.mouseY);
    float& lit = st.sys(LitValue(box.button));
    if (over && lit != 1) {
      DrawTitleButton(shell, current, box, static_cast<int>(k), true);
      lit = 1;
    } else if (!over && lit == 1) {
      if (current != 0 && st.windows.kind[current] != kKindFree) {
        DrawTitleButton(shell, current, box, static_cast<int>(k), false);
      }
      lit = 0;
    }
  }
}

}  // namespace

void HandleTitleBarButtons(Shell& shell) {
  SharedState& st = shell.state;
  const FrameStyle& style = CurrentFrameStyle(shell);
  const int w = FrontWindowUnderMouse(st);
  if (style.litUnderPointer) LightUnderPointer(shell, w);
  if (w == 0 || !st.clickState.left || !PressCameAfterOpening(st, w)) return;
  for (const TitleButtonBox& box : TitleButtonsOf(shell, w)) {
    if (!box.Contains(st.mouseX, st.mouseY)) continue;
    if (style.litUnderPointer) st.sys(LitValue(box.button)) = 0;
    Press(shell, w, box.button);
    return;
  }
}

}  // namespace verox
