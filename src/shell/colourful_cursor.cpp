/*
 * Gives the cursor two new random colours once the period has passed, and redraws it at once
 * through the redraw flag.
 */
#include "base/rounding.h"
#include "platform/machine.h"
#include "screen/cursor.h"
#include "shell/cycle_steps.h"

namespace verox {
namespace {

constexpr float kColourPeriod = 0.8f;

float RandomColour(Shell& shell) {
  // A random value of 0.5 gives Floor(30) + 1 = 31.
  return static_cast<float>(Floor(shell.machine.clock().Random() * 60) + 1);
}

}  // namespace

StepEnd ColourfulCursor(Shell& shell) {
  SharedState& st = shell.state;
  if (st.sys(sysColourCursor) != 1) return StepEnd::Next;
  if (shell.machine.clock().Timer() - st.sys(sysColourTime) < kColourPeriod) return StepEnd::Next;
  st.sys(sysColourA) = RandomColour(shell);
  st.sys(sysColourB) = RandomColour(shell);
  st.sys(sysCursorRedraw) = 1;
  UpdateCursor(shell);
  // Read again after the redraw, so the period counts from its end.
  st.sys(sysColourTime) = shell.machine.clock().Timer();
  return StepEnd::Next;
}

}  // namespace verox
