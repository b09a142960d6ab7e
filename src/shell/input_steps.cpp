/*
 * Four short steps that bring the input into the shared state: the pointer and its clicks first,
 * then one key for the steps that follow. None of them asks for a restart of the cycle.
 */
#include "platform/machine.h"
#include "screen/cursor.h"
#include "screen/mouse.h"
#include "shell/cycle_steps.h"

namespace verox {

StepEnd ReadMouse(Shell& shell) {
  SharedState& st = shell.state;
  // The old values are kept before the new reading replaces them; the screen saver takes an
  // unchanged position as a sign of idleness.
  st.sys(sysPrevClick) = st.clickState.left ? 1 : 0;
  st.clickState.left = false;
  st.clickState.right = false;
  st.sys(sysPrevMouseX) = st.mouseX;
  st.sys(sysPrevMouseY) = st.mouseY;
  ReadPointer(shell);
  TakeLeftPresses(shell);
  return StepEnd::Next;
}

StepEnd ForgetHiddenSelection(Shell& shell) {
  if (shell.state.sys(sysHideIcons) == 1) shell.state.selectedIcon = 0;
  return StepEnd::Next;
}

StepEnd DrawCursor(Shell& shell) {
  UpdateCursor(shell);
  return StepEnd::Next;
}

StepEnd ReadKey(Shell& shell) {
  shell.state.lastKey = shell.machine.keyboard().ReadKey();
  shell.state.keyThisCycle = !shell.state.lastKey.empty();
  return StepEnd::Next;
}

}  // namespace verox
