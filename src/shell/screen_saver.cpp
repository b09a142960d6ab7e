#include "platform/machine.h"
#include "screen/background.h"
#include "screen/cursor.h"
#include "screen/mouse.h"
#include "screen/primitives.h"
#include "shell/per_cycle_events.h"

namespace verox {
namespace {

constexpr float kIdleSeconds = 60;

// A key counts even when a text box took it before this step.
bool Idle(Shell& shell) {
  const SharedState& st = shell.state;
  return st.mouseX == st.sys(sysPrevMouseX) && st.mouseY == st.sys(sysPrevMouseY) &&
         !st.keyThisCycle && !shell.machine.keyboard().KeyWaiting() && !st.clickState.left &&
         !st.clickState.right;
}

// The saver lasts until the mouse moves, a button goes down or a key comes; that key
// only wakes the screen. The front end keeps running meanwhile.
void WaitForActivity(Shell& shell) {
  int16_t left = 0, right = 0, column = 0, row = 0;
  PollMouse(shell, left, right, column, row);
  const int16_t restColumn = column;
  const int16_t restRow = row;
  for (;;) {
    if (shell.machine.keyboard().KeyWaiting()) {
      shell.machine.keyboard().ReadKey();
      return;
    }
    PollMouse(shell, left, right, column, row);
    if (left != 0 || right != 0 || column != restColumn || row != restRow) return;
    shell.machine.Pump();
  }
}

}  // namespace

void RunScreenSaver(Shell& shell) {
  SharedState& st = shell.state;
  if (st.sys(sysScreensaver) != 1) return;
  if (!Idle(shell)) {
    st.sys(sysIdleSince) = 0;
    return;
  }
  const float now = shell.machine.clock().Timer();
  if (st.sys(sysIdleSince) == 0) {
    st.sys(sysIdleSince) = now;
    return;
  }
  // The timer starts again at midnight: a wait that crosses it starts anew.
  if (now < st.sys(sysIdleSince)) st.sys(sysIdleSince) = now;
  if (now - st.sys(sysIdleSince) < kIdleSeconds) return;
  HideCursor(shell);
  ClearScreen(shell, 0);
  if (const std::string& command = st.systemStrings[strScreensaverCommand]; !command.empty()) {
    shell.machine.comspec().Run(command);
  }
  WaitForActivity(shell);
  ShowCursor(shell);
  st.sys(sysIdleSince) = 0;
  DrawBackground(shell);
}

}  // namespace verox
