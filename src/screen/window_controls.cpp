/*
 * Walks the control slots from 1 up and paints the text boxes and buttons of one window; other
 * control kinds draw nothing here.
 */
#include "screen/window_controls.h"

#include "screen/text_box.h"
#include "screen/widgets.h"

namespace verox {

void DrawWindowControls(Shell& shell, int window) {
  const SharedState& st = shell.state;
  for (int c = 1; c <= kControlSlots; ++c) {
    const ControlRecord& control = st.controls[c];
    if (control.order == 0 || control.window != window) continue;
    if (control.kind == kControlTextBox) DrawTextBox(shell, c);
    if (control.kind == kControlButton) {
      // Control positions are relative to the window's corner; DrawTextBox adds that corner
      // itself.
      DrawButtonFace(shell, st.windows.x[window] + control.x, st.windows.y[window] + control.y,
                     control.width, control.height);
    }
  }
}

}  // namespace verox
