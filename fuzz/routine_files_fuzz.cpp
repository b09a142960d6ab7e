// The machine-code routine files maus.dat, VESA.DAT and FDATA.DAT: any file is loaded or
// refused with a run-time error (5 for a byte above FFh, 62 when it ends early) or ends
// the shell (an empty DOS routine), and the calls through a loaded routine reach the
// machine.

#include "base/runtime_error.h"
#include "fuzz_root.h"
#include "screen/machine_code.h"

using namespace verox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzRoot root(fuzz::Installation::Fresh);
  static fuzz::FuzzShell fuzzShell(root);
  const std::string_view bytes = fuzz::Bytes(data, size);
  Shell& shell = fuzzShell.shell;
  for (const char* file :
       {"C/VEROX/maus.dat", "C/VEROX/VESA.DAT", "C/VEROX/DATEN/SYSTEM/FDATA.DAT"}) {
    root.Write(file, bytes);
  }
  try {
    LoadMouseRoutine(shell);
    int16_t ax = 3, bx = 0, cx = 0, dx = 0;
    MouseCall(shell, ax, bx, cx, dx);
  } catch (const RuntimeError&) {
  }
  try {
    shell.state.bridge.registerBlock.ax = 0x4F05;
    VideoCall(shell, 0x10);
  } catch (const RuntimeError&) {
  }
  try {
    LoadDosRoutine(shell);
    int16_t ax = 0x2A00, bx = 0, cx = 0, dx = 0;
    DosCall(shell, 0x21, ax, bx, cx, dx);
  } catch (const RuntimeError&) {
  } catch (const ProgramEnd&) {
    // a routine that is all zeros ends the shell with its message
  }
  return 0;
}
