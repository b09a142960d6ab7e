// Scripts: any script file runs as a task, headless, for a few cycles, and ends, stops with
// a script error or is still running; nothing else happens to the shell. The program search
// path is emptied first, so that no script starts DOSBox or a web browser.
//
// The shell is made ready once, as start-up leaves it for user 0, on a plain desktop (no
// icons, the Simple frames, which cost the least to draw again); every run starts from a
// copy of that state (a task launched makes its own files) with an empty driver table, on
// drives in memory (fuzz_root.h). A run costs what its statements cost: five cycles reach
// the first statements of a script and whole driver subs, and let the fuzzer try about
// twelve times as many scripts a second as three hundred did.

#include <cstdlib>
#include <memory>

#include "fuzz_root.h"
#include "script/task_files.h"
#include "shell/headless_run.h"

using namespace verox;

namespace {

constexpr uint64_t kCycles = 5;
constexpr int kSimpleFrames = 7;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzRoot root = [] {
    ::unsetenv("PATH");
    return fuzz::FuzzRoot(fuzz::Installation::Fresh);
  }();
  static Machine machine(root.path(), Clock::Virtual());
  static const std::unique_ptr<Shell> shell = [] {
    auto prepared = std::make_unique<Shell>(machine);
    PrepareHeadlessShell(*prepared);
    prepared->state.iconCount = 0;
    prepared->state.icons.Recreate(11);
    prepared->state.iconTarget.Recreate(11);
    prepared->state.themeStyle = kSimpleFrames;
    return prepared;
  }();
  static const SharedState ready = shell->state;
  root.Write("C/FUZZ.GSL", fuzz::Bytes(data, size));
  shell->state = ready;
  if (machine.video().mode() != VideoMode::Vesa640x480x256) {
    machine.video().SetMode(VideoMode::Vesa640x480x256);
  }
  WriteDriverParameters(*shell, {});
  RunScriptHeadless(*shell, "C:\\FUZZ.GSL", kCycles);
  return 0;
}
