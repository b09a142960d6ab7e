#pragma once
// The main loop: one cycle after the other, each a fixed list of steps in this order:
//
//    1 cycle time           6 forget a hidden selection   11 drag start
//    2 colourful cursor     7 draw the cursor             12 typing into a text box
//    3 abort request        8 read one key                13 drag and drop
//    4 log-off request      9 desktop                     14 per-cycle events
//    5 read the mouse      10 drop detection              15 dispatch to the current window
//
// A step that fails ends only itself (error_trap.h). An abort request or a log-off
// restarts the cycle from step 1; after every cycle the front end gets its turn.

#include <span>

#include "core/shell.h"
#include "shell/error_trap.h"

namespace verox {

enum class StepEnd { Next, Restart };

struct CycleStep {
  const char* name;
  StepEnd (*run)(Shell&);
  // The module whose trap catches the step's errors: the desktop, the drag and drop and
  // the window handlers are not the shell core's.
  TrapModule module = TrapModule::Core;
};

// The fifteen steps in their order.
std::span<const CycleStep> CycleSteps();

// One cycle, then the front end's turn (machine.Pump()).
void RunCycle(Shell& shell);

// Cycles until the program ends (ProgramEnd).
[[noreturn]] void MainLoop(Shell& shell);

// The restart of the loop after an abort: the desktop current, errors shown on it.
void RestartLoop(Shell& shell);

}  // namespace verox
