#include "desktop/drag_and_drop.h"

#include "desktop/drag_outline.h"
#include "desktop/drop.h"
#include "screen/background.h"
#include "screen/desktop_redraw.h"
#include "screen/mouse.h"

namespace verox {
namespace {

void EndDrag(SharedState& st) {
  st.dragState = DragPhase::Idle;
  st.dragIcon = 0;
  st.dragWindow = 0;
  st.sys(sysDragging) = 0;
  st.dragOutline.iconPixels.clear();
  st.systemStrings[strWindowOutline].clear();
}

}  // namespace

void DragAndDrop(Shell& shell) {
  SharedState& st = shell.state;
  if (st.dragState == DragPhase::Dragging) {
    DrawDragOutline(shell);
  } else if (st.dragState == DragPhase::DropPending) {
    st.dragState = DragPhase::Idle;
    try {
      Drop(shell);
    } catch (...) {
      EndDrag(st);  // a failed drop still ends the drag and frees the pointer
      SetNormalPointerLimits(shell);
      DrawBackground(shell);
      throw;
    }
    EndDrag(st);
    SetNormalPointerLimits(shell);
    DrawBackground(shell);
  }
}

void CancelDrag(Shell& shell) {
  SharedState& st = shell.state;
  EraseDragOutline(shell);
  EndDrag(st);
  SetNormalPointerLimits(shell);
  RedrawDesktop(shell);
}

}  // namespace verox
