/*
 * Work done once per cycle: the clock in window slot 1 is redrawn when its time text has changed,
 * and the script tasks get their step.
 */
#include "platform/machine.h"
#include "screen/cursor.h"
#include "screen/text.h"
#include "shell/per_cycle_events.h"

namespace verox {

void UpdateClock(Shell& shell) {
  SharedState& st = shell.state;
  WindowTable& t = st.windows;
  constexpr int kSlot = 1;
  if (t.shown[kSlot] != kOpen || t.kind[kSlot] != kKindDigitalClock) return;
  const std::string now = shell.machine.clock().TimeText();
  // The window's content holds the text drawn last, so an unchanged time costs no drawing and no
  // hiding of the cursor.
  if (t.content[kSlot] == now) return;
  HideCursorWhenReady(shell);
  DrawTextAt(shell, t.x[kSlot] - 2, t.y[kSlot] + 4, now, kFlatColour, kDefaultTextColour);
  ShowCursorWhenReady(shell);
  t.content[kSlot] = now;
}

void StepScriptTasks(Shell& shell) {
  for (int f = 1; f <= kTaskSlots; ++f) {
    if (!shell.state.tasks.taskFile[f].empty()) {
      shell.machine.host().StayAwake();  // running scripts keep the cycles coming
      break;
    }
  }
  shell.services.stepTasks(shell);
  // After the step no task counts as the current one.
  shell.state.currentTask = 0;
  shell.state.sys(sysImageDraw) = 0;
}

}  // namespace verox
