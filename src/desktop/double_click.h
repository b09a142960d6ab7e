#pragma once
// The double click of the desktop: two presses of the left button within 0.2 seconds on
// the shell's clock. System value 25 says a first press is registered, 27 holds its time,
// 26 says a double click is pending for the next desktop step.

#include "core/shell.h"

namespace verox {

inline constexpr float kDoubleClickSeconds = 0.2f;

// Opens the highlighted icon when a double click is pending on it; the pending double
// click is spent either way.
void OpenOnDoubleClick(Shell& shell);

// Times a press that began in this cycle (clickState(1) now, not in the previous cycle).
void TimeDoubleClick(Shell& shell);

}  // namespace verox
