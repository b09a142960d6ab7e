/*
 * Gives a left click in the current window to the control under the pointer. ClickControls turns
 * the mouse position into window coordinates, searches the control slots for a hit and hands it to
 * the action of its kind. The actions change the control's record in the shared state and redraw
 * it where needed; the window's handler reads a button's value later.
 */
#include "desktop/control_clicks.h"

#include "desktop/list_control.h"
#include "screen/draw_control.h"
#include "screen/mouse.h"
#include "screen/text_box.h"
#include "screen/widgets.h"

namespace verox {
namespace {

constexpr int kSelectorArrow = 20;

void Focus(Shell& shell, int c) {
  SharedState& st = shell.state;
  const int before = st.focusControl;
  if (before == c) return;
  st.focusControl = static_cast<int16_t>(c);
  // The slot that had the focus may no longer hold a text box, so its kind is tested before it is
  // redrawn.
  if (before != 0 && st.controls[before].kind == kControlTextBox) DrawTextBox(shell, before);
  DrawTextBox(shell, c);
}

void StepSelector(Shell& shell, int c, int x) {
  ControlRecord& selector = shell.state.controls[c];
  const int count = static_cast<int>(SelectorEntries(shell.state.controlText[c]).size());
  // In a selector 100 wide, x from 0 to 20 steps back and x from 80 to 100 steps forward. The
  // value stays between 1 and the number of entries.
  if (x <= kSelectorArrow && selector.value > 1) {
    --selector.value;
    DrawControl(shell, c);
  } else if (x >= selector.width - kSelectorArrow && selector.value < count) {
    ++selector.value;
    DrawControl(shell, c);
  }
  WaitLeftRelease(shell);
}

void ToggleCheckBox(Shell& shell, int c) {
  ControlRecord& box = shell.state.controls[c];
  box.value = box.value != 0 ? 0 : 1;
  DrawControl(shell, c);
  WaitLeftRelease(shell);
}

}  // namespace

void ClickControls(Shell& shell) {
  SharedState& st = shell.state;
  const int w = st.currentWindow;
  if (!st.clickState.left || w == 0 || st.dragState != DragPhase::Idle) return;
  const int x = st.mouseX - st.windows.x[w];
  const int y = st.mouseY - st.windows.y[w];
  for (int c = 1; c <= kControlSlots; ++c) {
    ControlRecord& control = st.controls[c];
    // Order 0 marks a slot to be passed over. Where controls overlap, the lowest slot number wins,
    // since the search returns at the first one handled.
    if (control.order == 0 || control.window != w) continue;
    if (x < control.x || x > control.x + control.width || y < control.y ||
        y > control.y + control.height) {
      continue;
    }
    switch (control.kind) {
      case kControlTextBox:
        Focus(shell, c);
        break;
      case kControlButton:
        PressButton(shell, st.windows.x[w] + control.x, st.windows.y[w] + control.y, control.width,
                    control.height);
        control.value = 1;
        break;
      case kControlSelector:
        StepSelector(shell, c, x - control.x);
        break;
      case kControlFoldersAndFiles:
      case kControlFiles:
      case kControlFolders:
        ClickList(shell, c);
        break;
      case kControlCheckBox:
        ToggleCheckBox(shell, c);
        break;
      default:
        // Continues the slot loop, not the switch: a control of another kind lets the click
        // through to a later slot at the same place.
        continue;
    }
    return;
  }
}

}  // namespace verox
