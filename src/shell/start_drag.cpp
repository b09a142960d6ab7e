#include <cstdlib>

#include "base/rounding.h"
#include "desktop/drag_start.h"
#include "screen/window_frame.h"
#include "shell/cycle_steps.h"

namespace verox {
namespace {

constexpr int kDragThreshold = 3;

bool MovedEnough(const SharedState& st) {
  return std::abs(st.mouseX - st.sys(sysPrevMouseX)) >= kDragThreshold ||
         std::abs(st.mouseY - st.sys(sysPrevMouseY)) >= kDragThreshold;
}

}  // namespace

StepEnd StartDrag(Shell& shell) {
  SharedState& st = shell.state;
  if (st.sys(sysPrevClick) != 1 || !st.clickState.left || !MovedEnough(st)) {
    return StepEnd::Next;
  }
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
    return StepEnd::Next;
  }
  const int top = t.y[w] + t.height[w];
  if (st.mouseY >= top - TitleBarHeight(shell) && st.mouseY <= top + 11) {
    StartWindowDrag(shell, w, DragHold::ButtonHeld, t.x[w] + t.width[w] - st.mouseX);
  }
  return StepEnd::Next;
}

}  // namespace verox
