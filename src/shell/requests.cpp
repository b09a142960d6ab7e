#include "shell/cycle_steps.h"
#include "shell/error_trap.h"
#include "shell/startup.h"

namespace verox {

StepEnd AbortRequest(Shell& shell) {
  return AbortCurrentTask(shell) ? StepEnd::Restart : StepEnd::Next;
}

StepEnd LogOffRequest(Shell& shell) {
  if (shell.state.sys(sysLogOff) != 1) return StepEnd::Next;
  shell.state.sys(sysLogOff) = 0;
  // A desktop that came back as it was left goes on as after a terminal switch; after a
  // login the cycle starts again with the desktop current.
  return Relogin(shell) ? StepEnd::Restart : StepEnd::Next;
}

}  // namespace verox
