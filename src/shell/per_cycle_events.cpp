#include "shell/per_cycle_events.h"

#include "shell/cycle_steps.h"
#include "shell/error_trap.h"

namespace verox {

StepEnd RunPerCycleEvents(Shell& shell) {
  static constexpr void (*kEvents[])(Shell&) = {
      UpdateClock, StepScriptTasks,      HandleShortcuts, HandleTitleBarButtons,
      FollowFocus, HandleTopRightCorner, RunScreenSaver,
  };
  ErrorTrap trap;
  for (const auto event : kEvents) {
    if (!trap.Run(shell, [&] { event(shell); }) && AbortCurrentTask(shell)) return StepEnd::Restart;
  }
  return StepEnd::Next;
}

}  // namespace verox
