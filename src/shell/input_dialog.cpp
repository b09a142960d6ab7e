#include "shell/input_dialog.h"

#include "screen/mouse.h"
#include "screen/text.h"
#include "screen/text_box.h"
#include "screen/widgets.h"
#include "screen/windows.h"

namespace verox {
namespace {

constexpr ControlRecord kTextBox{
    .kind = kControlTextBox, .x = 48, .y = 8, .width = 360, .height = 18};
constexpr ControlRecord kConfirm{
    .kind = kControlButton, .x = 418, .y = 6, .width = 50, .height = 22};

}  // namespace

void AddInputDialogControls(Shell& shell, int w, const WindowSpec&) {
  SharedState& st = shell.state;
  ControlRecord box = kTextBox;
  box.window = static_cast<int16_t>(w);
  box.order = 1;
  ControlRecord button = kConfirm;
  button.window = static_cast<int16_t>(w);
  button.order = 2;
  const int boxSlot = AddControl(st, box);
  AddControl(st, button);
  // Typing goes into the box at once. Where the focus follows the mouse, the pointer goes
  // onto the box, so that the dialog stays current: once the button of the click that
  // opened it is up (its release would bring the pointer back), and read at once, so that
  // the focus step of this cycle finds it there.
  if (boxSlot != 0) st.focusControl = static_cast<int16_t>(boxSlot);
  if (st.focusMode == static_cast<int16_t>(FocusMode::FollowsMouse)) {
    WaitLeftRelease(shell);
    PlacePointer(shell, st.windows.x[w] + box.x + box.width / 2,
                 480 - (st.windows.y[w] + box.y + box.height / 2));
    ReadPointer(shell);
  }
}

void DrawInputDialog(Shell& shell, int w) {
  SharedState& st = shell.state;
  const int x = st.windows.x[w];
  const int y = st.windows.y[w];
  DrawTextAt(shell, x + 2, y + 10, st.windows.content[w], 0, kNoColour);
  if (const int box = FindControl(st, w, 1); box != 0) DrawTextBox(shell, box);
  if (const int button = FindControl(st, w, 2); button != 0) {
    const ControlRecord& b = st.controls[button];
    DrawButtonFace(shell, x + b.x, y + b.y, b.width, b.height);
    DrawTextAt(shell, x + b.x + (b.width - 16) / 2 - 8, y + b.y + 3, "OK", 0, kNoColour);
  }
}

std::string InputDialogTitle(const Shell& shell, int window) {
  const SharedState& st = shell.state;
  const int asker = OpenAskerOf(st, window);
  return asker != 0 && st.windows.kind[asker] == kKindScriptWindow ? "Input..." : "Execute...";
}

void ConfirmWithEnter(Shell& shell, int window) {
  SharedState& st = shell.state;
  if (st.windows.kind[window] != kKindInputDialog) return;
  if (const int button = FindControl(st, window, 2); button != 0) st.controls[button].value = 1;
}

void InputDialogHandler(Shell& shell) {
  SharedState& st = shell.state;
  const int dialog = st.currentWindow;
  const int box = FindControl(st, dialog, 1);
  const int button = FindControl(st, dialog, 2);
  if (button == 0 || st.controls[button].value != 1) return;
  // The window that asked may have closed meanwhile; the answer then has nowhere to go.
  const int asker = OpenAskerOf(st, dialog);
  if (asker != 0) st.windows.content[asker] = box != 0 ? st.controlText[box] : std::string();
  CloseWindow(shell, dialog);
  if (asker != 0) ActivateWindow(shell, asker);
}

}  // namespace verox
