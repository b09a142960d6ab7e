#include "shell/per_cycle_events.h"

namespace verox {
namespace {

bool NoUser(const SharedState& st) {
  return st.userId == -1 && st.userFolder == "anmeld";
}

}  // namespace

void SwitchTerminal(Shell& shell, int n) {
  SharedState& st = shell.state;
  if (n == st.currentTty) return;
  shell.services.saveScene(shell, st.currentTty);
  shell.services.loadScene(shell, n);
  if (NoUser(st)) {
    // Terminal n has no user yet: the main loop logs in there.
    st.currentTty = static_cast<int16_t>(n);
    st.sys(sysLogOff) = 1;
  } else if (st.userId == -2) {
    st.sys(sysTtyPassword) = 5;
    shell.services.loadScene(shell, st.currentTty);
  } else if (st.currentTty < 0) {
    st.currentTty = static_cast<int16_t>(-st.currentTty);
    shell.services.loadScene(shell, st.currentTty);
    if (NoUser(st)) st.sys(sysLogOff) = 1;
  } else {
    st.currentTty = static_cast<int16_t>(n);
  }
}

}  // namespace verox
