#include <string>

#include "base/number_text.h"
#include "platform/machine.h"
#include "screen/clipping.h"
#include "screen/cursor.h"
#include "screen/text.h"
#include "shell/cycle_steps.h"

namespace verox {
namespace {

constexpr int kCyclesCounted = 1000;
constexpr float kSecondsPerDay = 86400;

}  // namespace

std::string CycleTimeText(float seconds) {
  return NumberText(seconds).substr(0, 5) + " ms / Cycle    ";
}

StepEnd MeasureCycleTime(Shell& shell) {
  SharedState& st = shell.state;
  const float t = shell.machine.clock().Timer();
  // The first cycle has no previous one, and the timer starts again at midnight.
  if (st.sys(sysLastTimer) != 0) {
    float elapsed = t - st.sys(sysLastTimer);
    if (elapsed < 0) elapsed += kSecondsPerDay;
    st.sys(sysCycleSum) += elapsed;
  }
  if (st.sys(sysCycleCount) != kCyclesCounted) {
    st.sys(sysCycleCount) += 1;
  } else {
    HideCursorWhenReady(shell);
    {
      // On the desktop: a window over the bottom-left corner is not drawn over.
      const ScreenClipScope desktop(shell, VisiblePartOf(shell, 0));
      DrawTextAt(shell, 10, 3, CycleTimeText(st.sys(sysCycleSum)), 250, 15);
    }
    ShowCursorWhenReady(shell);
    st.sys(sysCycleSum) = 0;
    st.sys(sysCycleCount) = 0;
  }
  st.sys(sysLastTimer) = t;
  return StepEnd::Next;
}

}  // namespace verox
