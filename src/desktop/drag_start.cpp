#include "desktop/drag_start.h"

#include "screen/mouse.h"

namespace verox {
namespace {

// The outline is drawn at the first step of the drag, wherever the pointer is.
void ForgetOutline(SharedState& st) {
  st.dragOutline = {};
  st.dragOutline.lastX = st.dragOutline.lastY = -1;
  st.systemStrings[strWindowOutline].clear();
}

}  // namespace

void StartIconDrag(Shell& shell, int icon, DragHold hold) {
  SharedState& st = shell.state;
  SetPointerLimits(shell, 25, 0, 640, 455);
  ForgetOutline(st);
  st.dragState = DragPhase::Dragging;
  st.dragWindow = 0;
  st.dragIcon = static_cast<int16_t>(icon);
  st.sys(sysDragging) = hold == DragHold::ButtonHeld ? 1 : 0;
}

void StartWindowDrag(Shell& shell, int window, DragHold hold, int offsetX) {
  SharedState& st = shell.state;
  SetPointerLimits(shell, 0, 0, 613, 478);
  ForgetOutline(st);
  st.dragState = DragPhase::Dragging;
  st.dragWindow = static_cast<int16_t>(window);
  st.dragIcon = 0;
  st.sys(sysDragging) = hold == DragHold::ButtonHeld ? 1 : 0;
  st.sys(sysDragOffsetX) = static_cast<float>(offsetX);
}

}  // namespace verox
