#include "shell/error_trap.h"

#include "screen/background.h"
#include "system/system_error.h"

namespace verox {

bool AbortCurrentTask(Shell& shell) {
  SharedState& st = shell.state;
  if (st.sys(sysAbortTask) != 1) return false;
  const int w = st.currentWindow;
  if (w != 0) {
    // The slot is freed without the closing steps of its kind; its picture goes with it.
    st.windows.kind[w] = kKindFree;
    st.windows.shown[w] = kClosed;
    RemoveControlsOfWindow(st, w);
  }
  st.tasks.taskFile[st.currentTask].clear();
  st.sys(sysAbortTask) = 0;
  if (w != 0) DrawBackground(shell);
  return true;
}

void ErrorTrap::Report(Shell& shell, int number) {
  caught_.push_back(number);
  if (module_ == TrapModule::Core && number == kErrPermissionDenied) return;
  ShowSystemError(shell, number);
}

}  // namespace verox
