#include "screen/mouse.h"
#include "shell/cycle_steps.h"

namespace verox {

StepEnd DetectDrop(Shell& shell) {
  SharedState& st = shell.state;
  if (st.sys(sysDragging) != 1) return StepEnd::Next;
  int16_t left = 0, right = 0, column = 0, row = 0;
  PollMouse(shell, left, right, column, row);
  if (st.dragState != DragPhase::Dragging || left != 0) return StepEnd::Next;
  const int kind = st.windows.kind[st.currentWindow];
  // An icon can only be dropped where icons lie: the desktop, a folder, a file manager.
  const bool iconTakenHere =
      st.currentWindow == 0 || kind == kKindFolder || kind == kKindFileManager;
  if (st.dragWindow != 0 || iconTakenHere) st.dragState = DragPhase::DropPending;
  return StepEnd::Next;
}

}  // namespace verox
