// Scripts: any script file runs as a task, headless, for a few hundred cycles, and ends,
// stops with a script error or is still running; nothing else happens to the shell. The
// program search path is emptied first, so that no script starts DOSBox or a web browser.

#include <cstdlib>

#include "fuzz_root.h"
#include "shell/headless_run.h"

using namespace verox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzRoot root = [] {
    ::unsetenv("PATH");
    return fuzz::FuzzRoot(fuzz::Installation::Fresh);
  }();
  static Machine machine(root.path(), Clock::Virtual());
  root.Write("C/FUZZ.GSL", fuzz::Bytes(data, size));
  Shell shell(machine);
  PrepareHeadlessShell(shell);
  RunScriptHeadless(shell, "C:\\FUZZ.GSL", 300);
  return 0;
}
