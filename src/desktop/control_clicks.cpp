#include "desktop/control_clicks.h"

#include "screen/widgets.h"

namespace verox {

void ClickControls(Shell& shell) {
  SharedState& st = shell.state;
  const int w = st.currentWindow;
  if (st.clickState[1] != 1 || w == 0) return;
  const int x = st.mouseX - st.windows.x[w];
  const int y = st.mouseY - st.windows.y[w];
  for (int c = 1; c <= kControlSlots; ++c) {
    ControlRecord& control = st.controls[c];
    if (control.order == 0 || control.window != w || control.kind != kControlButton) continue;
    if (x < control.x || x > control.x + control.width || y < control.y ||
        y > control.y + control.height) {
      continue;
    }
    PressButton(shell, st.windows.x[w] + control.x, st.windows.y[w] + control.y, control.width,
                control.height);
    control.value = 1;
    return;
  }
}

}  // namespace verox
