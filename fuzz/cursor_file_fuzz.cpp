// cursor.cur: any file is the user's cursor picture, drawn at the pointer near every edge
// of the screen.

#include "base/runtime_error.h"
#include "fuzz_root.h"
#include "screen/cursor.h"
#include "screen/mouse.h"

using namespace verox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzRoot root(fuzz::Installation::Fresh);
  static fuzz::FuzzShell fuzzShell(root);
  root.Write("C/VEROX/DATEN/USER/U1/cursor.cur", fuzz::Bytes(data, size));
  Shell& shell = fuzzShell.shell;
  try {
    LoadCursorImage(shell);
  } catch (const RuntimeError&) {
    return 0;
  }
  shell.state.sys(sysCursorMode) = 3;  // shown at the next update
  for (const auto& [x, y] : {std::pair{0, 1}, {639, 480}, {320, 240}, {630, 5}}) {
    shell.state.mouseX = static_cast<int16_t>(x);
    shell.state.mouseY = static_cast<int16_t>(y);
    shell.state.sys(sysCursorRedraw) = 1;
    UpdateCursor(shell);
  }
  HideCursor(shell);
  return 0;
}
