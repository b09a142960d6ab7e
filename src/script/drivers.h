#pragma once
// Drivers: tasks loaded with dload that the scheduler never steps. Another task hands
// parameters to them with dvar (DRIVER.TMP, ten lines) and runs a sub of each with dcall,
// in slot order, to its "end sub", inside its own step.

#include <string>

#include "script/step.h"

namespace verox {

// The state file of driver `slot` for one call: a new task's, at the sub header `line`,
// drawing into `window`, its first variables holding the parameters of DRIVER.TMP, which
// is emptied.
void StartDriverCall(Shell& shell, int slot, int line, int window);

// The dcall the statement of `step` asked for: the sub runs in every driver that has it.
// When none has it, that is script error 14 of the caller. A driver sub that does not
// reach its "end sub" within kDriverCallSteps statements is ended with script error 21.
void RunDriverCall(Step& step);

inline constexpr int kDriverCallSteps = 5000;

}  // namespace verox
