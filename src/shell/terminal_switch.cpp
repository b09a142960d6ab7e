#include <optional>

#include "platform/machine.h"
#include "shell/per_cycle_events.h"
#include "system/scene_file.h"

namespace verox {
namespace {

// Terminal n's scene, or nobody there when its file cannot be read: the file is made
// empty again, so that a login takes the terminal anew, and the error is returned to be
// reported once the switch is done.
std::optional<RuntimeError> LoadTerminal(Shell& shell, int n) {
  try {
    shell.services.loadScene(shell, n);
    return std::nullopt;
  } catch (const RuntimeError& error) {
    shell.services.saveScene(shell, -n);
    shell.state.userId = -1;
    shell.state.userFolder = "anmeld";
    return error;
  }
}

// Where a login given up goes back to: the terminal last left, while it has a user, or
// else the first other terminal that has one; 0 when no terminal has a user.
int TerminalToGoBackTo(const Shell& shell) {
  const SharedState& st = shell.state;
  if (st.ttyLeft != st.currentTty && st.ttyLeft >= 1 && st.ttyLeft <= kTerminals &&
      TerminalHasUser(shell, st.ttyLeft)) {
    return st.ttyLeft;
  }
  for (int n = 1; n <= kTerminals; ++n) {
    if (n != st.currentTty && TerminalHasUser(shell, n)) return n;
  }
  return 0;
}

}  // namespace

bool LeaveLogin(Shell& shell, int n) {
  SharedState& st = shell.state;
  const int target = n != 0 ? n : TerminalToGoBackTo(shell);
  if (target == 0) {
    shell.machine.video().SetMode(VideoMode::Text80x25);
    throw ProgramEnd{0, {}};
  }
  if (target == st.currentTty) return false;
  // This terminal has no user now: a later switch to it shows its login, never the
  // desktop of a user who logged off here.
  shell.services.saveScene(shell, -st.currentTty);
  const std::optional<RuntimeError> damaged = LoadTerminal(shell, target);
  st.currentTty = static_cast<int16_t>(target);
  if (damaged) {
    st.sys(sysErrorTextMode) = 1;  // the report waits for a key in the text box
    throw *damaged;
  }
  return !IsEmptyScene(st);
}

void SwitchTerminal(Shell& shell, int n) {
  SharedState& st = shell.state;
  if (n == st.currentTty) return;
  st.ttyLeft = st.currentTty;
  shell.services.saveScene(shell, st.currentTty);
  const std::optional<RuntimeError> damaged = LoadTerminal(shell, n);
  if (IsEmptyScene(st)) {
    // Terminal n has no user yet: the main loop logs in there.
    st.currentTty = static_cast<int16_t>(n);
    st.sys(sysLogOff) = 1;
  } else if (st.userId == -2) {
    st.sys(sysTtyPassword) = 5;
    shell.services.loadScene(shell, st.currentTty);
  } else if (st.currentTty < 0) {
    st.currentTty = static_cast<int16_t>(-st.currentTty);
    shell.services.loadScene(shell, st.currentTty);
    if (IsEmptyScene(st)) st.sys(sysLogOff) = 1;
  } else {
    st.currentTty = static_cast<int16_t>(n);
  }
  if (damaged) {
    // The desktop is left for the login: the report waits for a key in the text box.
    st.sys(sysErrorTextMode) = 1;
    throw *damaged;
  }
}

}  // namespace verox
