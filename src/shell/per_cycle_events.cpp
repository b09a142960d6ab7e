/*
 * Walks a fixed table of events, each under the trap of its module. The walk is cut short only
 * when a failure is followed by an abort that takes effect.
 */
#include "shell/per_cycle_events.h"

#include "shell/cycle_steps.h"
#include "shell/error_trap.h"

namespace verox {

StepEnd RunPerCycleEvents(Shell& shell) {
  struct Event {
    void (*run)(Shell&);
    TrapModule module;
  };
  // The script tasks' errors are the interpreter's.
  static constexpr Event kEvents[] = {
      {UpdateClock, TrapModule::Core},     {StepScriptTasks, TrapModule::Other},
      {HandleShortcuts, TrapModule::Core}, {HandleTitleBarButtons, TrapModule::Core},
      {FollowFocus, TrapModule::Core},     {HandleTopRightCorner, TrapModule::Core},
      {RunScreenSaver, TrapModule::Core},
  };
  ErrorTrap core(TrapModule::Core);
  ErrorTrap other(TrapModule::Other);
  for (const Event& event : kEvents) {
    ErrorTrap& trap = event.module == TrapModule::Core ? core : other;
    // The abort comes last in the condition because it acts: it is tried only after a failure, and
    // only where the trap allows it. Restart then makes RunCycle reset the loop.
    if (!trap.Run(shell, [&] { event.run(shell); }) && trap.HonoursAbort() &&
        AbortCurrentTask(shell)) {
      return StepEnd::Restart;
    }
  }
  return StepEnd::Next;
}

}  // namespace verox
