#include <cstdlib>

#include "base/rounding.h"
#include "desktop/drag_start.h"
#include "screen/window_frame.h"
#include "shell/cycle_steps.h"

namespace verox {
namespace {

constexpr int kDragThreshold = 3;

// Away from where the button went down, however many cycles it took.
bool MovedEnough(const SharedState& st) {
  return std::abs(st.mouseX - st.leftPress.x) >= kDragThreshold ||
         std::abs(st.mouseY - st.leftPress.y) >= kDragThreshold;
}

// The icon the button went down on, or the current window when it went down on its
// title bar.
void DragWhatThePressHolds(Shell& shell) {
  SharedState& st = shell.state;
  const WindowTable& t = st.windows;
  const int w = st.currentWindow;
  if (st.hotIcon != 0) {
    const bool inShownFolder = ShowsFolder(st, w, st.icons[st.hotIcon].folder);
    if (inShownFolder || (st.dragState == DragPhase::Idle && w == 0)) {
      StartIconDrag(shell, st.hotIcon, DragHold::ButtonHeld);
    }
  }
  if (st.dragState != DragPhase::Idle || w == 0 || t.shown[w] != kOpen ||
      t.kind[w] == kKindSystemMenu || t.kind[w] == kKindControlPanel) {
    return;
  }
  // The window is held where the button went down on its title bar.
  const int top = t.y[w] + t.height[w];
  const ButtonPress& press = st.leftPress;
  if (press.y >= top - TitleBarHeight(shell) && press.y <= top + 11) {
    StartWindowDrag(shell, w, DragHold::ButtonHeld, t.x[w] + t.width[w] - press.x);
  }
}

}  // namespace

StepEnd StartDrag(Shell& shell) {
  SharedState& st = shell.state;
  if (st.sys(sysPrevClick) != 1 || !st.clickState.left || st.leftPress.dragged ||
      !MovedEnough(st)) {
    return StepEnd::Next;
  }
  DragWhatThePressHolds(shell);
  st.leftPress.dragged = st.dragState != DragPhase::Idle;
  return StepEnd::Next;
}

}  // namespace verox
