/*
 * Runs a fixed table of steps over and over, all working on the same Shell. Each step runs under
 * the trap of its module, and its result decides whether the rest of the cycle still takes place.
 */
#include "shell/main_loop.h"

#include "desktop/desktop_step.h"
#include "desktop/drag_and_drop.h"
#include "platform/machine.h"
#include "shell/cycle_steps.h"
#include "shell/error_trap.h"

namespace verox {
namespace {

StepEnd Desktop(Shell& shell) {
  DesktopStep(shell);
  return StepEnd::Next;
}

StepEnd Drag(Shell& shell) {
  DragAndDrop(shell);
  return StepEnd::Next;
}

// The order matters: mouse and key are read before the steps that act on them, and typing precedes
// the per-cycle events, so a text box can take a key before the shortcuts see it.
constexpr CycleStep kSteps[] = {
    {"cycle time", MeasureCycleTime},
    {"colourful cursor", ColourfulCursor},
    {"abort request", AbortRequest},
    {"log-off request", LogOffRequest},
    {"mouse", ReadMouse},
    {"hidden icons", ForgetHiddenSelection},
    {"cursor", DrawCursor},
    {"key", ReadKey},
    {"desktop", Desktop, TrapModule::Other},
    {"drop detection", DetectDrop},
    {"drag start", StartDrag},
    {"typing", TypeIntoTextBox},
    {"drag and drop", Drag, TrapModule::Other},
    {"per-cycle events", RunPerCycleEvents},
    {"dispatch", DispatchStep, TrapModule::Other},
};

}  // namespace

std::span<const CycleStep> CycleSteps() {
  return kSteps;
}

void RestartLoop(Shell& shell) {
  shell.state.currentWindow = 0;
  shell.state.sys(sysErrorTextMode) = 0;
}

void RunCycle(Shell& shell) {
  ErrorTrap core(TrapModule::Core);
  ErrorTrap other(TrapModule::Other);
  for (const CycleStep& step : kSteps) {
    ErrorTrap& trap = step.module == TrapModule::Core ? core : other;
    // A step that throws never assigns its result, so this stays Next and a failure alone lets the
    // following step run.
    StepEnd end = StepEnd::Next;
    const bool done = trap.Run(shell, [&] { end = step.run(shell); });
    // After a failed step of the core an abort request is served at once.
    if (end == StepEnd::Restart || (!done && trap.HonoursAbort() && AbortCurrentTask(shell))) {
      RestartLoop(shell);
      break;
    }
  }
  // Reached after a restart too, since the break leaves only the loop over the steps.
  shell.machine.Pump();
}

void MainLoop(Shell& shell) {
  for (;;) RunCycle(shell);
}

}  // namespace verox
