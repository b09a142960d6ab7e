#include "desktop/double_click.h"

#include "desktop/open_icon.h"
#include "platform/machine.h"

namespace verox {

void OpenOnDoubleClick(Shell& shell) {
  SharedState& st = shell.state;
  const bool pending = st.sys(sysDoubleClick) == 1;
  st.sys(sysDoubleClick) = 0;
  if (pending && st.hotIcon != 0 && st.hotIcon == st.selectedIcon) {
    OpenIconOnDoubleClick(shell, st.selectedIcon);
  }
}

void TimeDoubleClick(Shell& shell) {
  SharedState& st = shell.state;
  const float t = shell.machine.clock().Timer();
  float& first = st.sys(sysFirstClick);
  float& firstTime = st.sys(sysFirstClickTime);
  const bool pressedNow = LeftPressBegan(st);
  if (pressedNow && first == 1 && t - firstTime < kDoubleClickSeconds) {
    firstTime = 0;
    first = 0;
    st.sys(sysDoubleClick) = 1;
  } else if (pressedNow) {
    firstTime = t;  // the first press, or one too late for the last: a new first press
    first = 1;
  }
  // A first press that found no second one in time is forgotten.
  if (t - firstTime > kDoubleClickSeconds && firstTime != 0) first = 0;
}

}  // namespace verox
