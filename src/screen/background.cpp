#include "screen/background.h"

#include "screen/cursor.h"
#include "screen/primitives.h"

namespace verox {

void DrawBackground(Shell& shell) {
  if (shell.state.sys(sysDrawSuspended) != 0) return;
  if (shell.state.mouseReady == 1) HideCursor(shell);
  ClearScreen(shell, 250);
  if (shell.state.mouseReady == 1) ShowCursor(shell);
}

}  // namespace verox
