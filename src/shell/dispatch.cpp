#include "shell/dispatch.h"

#include "shell/cycle_steps.h"

namespace verox {

void Dispatch(Shell& shell) {
  const int w = shell.state.currentWindow;
  if (w == 0) return;
  // The entry of the kind the window has as its step begins: a handler may change the kind
  // (the icon properties become the picture selection), and the step ends as it began.
  const WindowKindEntry& kind = WindowKindOf(shell, w);
  if (kind.beforeStep) kind.beforeStep(shell, w);
  if (kind.handler) kind.handler(shell);
  if (kind.afterStep) kind.afterStep(shell, w);
}

StepEnd DispatchStep(Shell& shell) {
  Dispatch(shell);
  return StepEnd::Next;
}

}  // namespace verox
