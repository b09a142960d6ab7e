// The scheduler of the per-cycle events: every active task, slot 1 to 20 in order, makes
// as many steps as its priority says. A task stops for the cycle as soon as it is no
// longer active (it ended, waits for its message, became a driver) or asked to end; a
// task that asked to end ("end script") is ended and its script windows are closed.

#include <algorithm>

#include "base/rounding.h"
#include "screen/windows.h"
#include "script/script.h"
#include "script/task_slots.h"

namespace verox {
namespace {

void CloseScriptWindowsOf(Shell& shell, int slot) {
  const WindowTable& t = shell.state.windows;
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (t.kind[w] == kKindScriptWindow && TaskOfWindow(shell.state, w) == slot)
      CloseWindow(shell, w);
  }
}

}  // namespace

void RunScheduler(Shell& shell) {
  SharedState& st = shell.state;
  for (int slot = 1; slot <= kTaskSlots; ++slot) {
    if (StateOf(shell, slot) != kTaskActive) continue;
    st.currentTask = static_cast<int16_t>(slot);
    const int priority = std::clamp(PriorityOf(shell, slot), 1, 4);
    for (int n = 0; n < priority; ++n) {
      if (StateOf(shell, slot) != kTaskActive || st.sys(sysTaskEnded) == -1) break;
      StepTask(shell, slot);
    }
    if (st.sys(sysTaskEnded) == -1) {
      SetTaskState(shell, slot, 0);
      CloseScriptWindowsOf(shell, slot);
      st.sys(sysTaskEnded) = 0;
    }
  }
  st.currentTask = 0;
  st.sys(sysImageDraw) = 0;
}

}  // namespace verox
