#include "shell/startup.h"

#include "platform/machine.h"
#include "screen/cursor.h"
#include "screen/machine_code.h"
#include "screen/mouse.h"
#include "screen/palette.h"
#include "shell/login.h"
#include "shell/profile.h"
#include "shell/window_kinds.h"

namespace verox {
namespace {

constexpr char kCtrlV = 22;

void Cycle(Shell& shell) {
  SharedState& st = shell.state;
  ReadPointer(shell);
  UpdateCursor(shell);
  st.lastKey = shell.machine.keyboard().ReadKey();
  if (st.lastKey == std::string(1, kCtrlV)) throw ProgramEnd{0, {}};
}

}  // namespace

void RunShell(Shell& shell, const StartOptions& options) {
  FillWindowKinds(shell);
  const int restoreFlag = TakeRestoreFlag(shell);
  Login(shell, restoreFlag);
  LoadProfile(shell);
  if (options.profileLoaded) options.profileLoaded(shell);
  StartMouse(shell);
  shell.state.sys(sysCursorMode) = kCursorShown;
  ShowCursor(shell);
  StartDisplay(shell);
  shell.state.sys(sysErrorTextMode) = 0;
  if (options.desktopUp) options.desktopUp(shell);
  for (;;) {
    Cycle(shell);
    shell.machine.Pump();
  }
}

}  // namespace verox
