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

// With no saver program the screen stays blank until the mouse moves, a button goes down
// or a key comes. The key and the click only end the blank screen: the key is read, the
// click waits for its release, and neither reaches the desktop. The front end keeps
// running meanwhile.
void BlankUntilActivity(Shell& shell) {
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
    if (left != 0) WaitLeftRelease(shell);
    if (right != 0) WaitRightRelease(shell);
    if (left != 0 || right != 0 || column != restColumn || row != restRow) return;
    shell.machine.Pump();
  }
}

// The saver program of the configuration; false when there is none, or nothing could start.
bool RunSaverProgram(Shell& shell) {
  const std::string& command = shell.state.systemStrings[strScreensaverCommand];
  if (command.empty()) return false;
  Comspec& comspec = shell.machine.comspec();
  comspec.Run(command);
  return comspec.LastRunStarted();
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
  // A saver program that ran gives the desktop back as it ends, at once.
  if (!RunSaverProgram(shell)) BlankUntilActivity(shell);
  ShowCursor(shell);
  st.sys(sysIdleSince) = 0;
  DrawBackground(shell);
}

}  // namespace verox
