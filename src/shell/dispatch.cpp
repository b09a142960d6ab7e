#include "shell/dispatch.h"

#include "base/rounding.h"
#include "screen/windows.h"
#include "shell/cycle_steps.h"

namespace verox {

void Dispatch(Shell& shell) {
  SharedState& st = shell.state;
  const int w = st.currentWindow;
  if (w == 0) return;
  const int kind = st.windows.kind[w];
  const auto iconOf = [&](int window) {
    return static_cast<int16_t>(Nearest(st.windows.refA[window]));
  };
  if (kind == kKindFolder) {
    st.openFolder = iconOf(w);
    return;
  }
  if (kind == kKindIconProperties || kind == kKindIconPicture) st.selectedIcon = iconOf(w);
  if (const auto& handler = WindowKindOf(shell, w).handler) handler(shell);
  if (kind == kKindIconMenu) st.selectedIcon = iconOf(st.currentWindow);
}

StepEnd DispatchStep(Shell& shell) {
  Dispatch(shell);
  return StepEnd::Next;
}

void InputDialogHandler(Shell& shell) {
  SharedState& st = shell.state;
  const int dialog = st.currentWindow;
  const int box = FindControl(st, dialog, 1);
  const int button = FindControl(st, dialog, 2);
  if (button == 0 || st.controls[button].value != 1) return;
  const int asker = Nearest(st.windows.refA[dialog]);
  // The window that asked may have closed meanwhile; the answer then has nowhere to go.
  const bool askerOpen = asker >= 1 && asker <= kWindowSlots && st.windows.kind[asker] != kKindFree;
  if (askerOpen) st.windows.content[asker] = box != 0 ? st.controlText[box] : std::string();
  CloseWindow(shell, dialog);
  if (askerOpen) ActivateWindow(shell, asker);
}

}  // namespace verox
