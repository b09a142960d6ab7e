// Scene files: the saved desktop SAFERECV.DAT (with the task slots) and a terminal's
// task<n>.dat, which any program can change while the shell runs on another terminal. A
// scene is refused whole, as a run-time error that leaves the live state as it was, or
// taken; a scene that was taken writes a file that reads back as the same scene.

#include "base/runtime_error.h"
#include "fuzz_root.h"
#include "platform/machine.h"
#include "shell/headless_run.h"
#include "system/scene_file.h"

using namespace verox;

namespace {

// The live state as the saved desktop's file holds it (task slots included).
std::string LiveScene(Shell& shell) {
  return SceneFileText(shell, 0);
}

// Loads scene n; false when it was refused.
bool Load(Shell& shell, int n) {
  try {
    LoadScene(shell, n);
    return true;
  } catch (const RuntimeError&) {
    return false;  // damaged, or taken with an icon file or a wallpaper that cannot be read
  }
}

// The bytes as scene n, loaded on the desktop after a login.
void Check(Shell& shell, const SharedState& start, int n, std::string_view bytes) {
  shell.state = start;
  const std::string before = LiveScene(shell);
  shell.machine.fs().WriteAll(SceneFilePath(n), bytes);
  // Refused when nothing changed; a scene taken before an icon file or the wallpaper
  // failed is checked as any other.
  if (!Load(shell, n) && LiveScene(shell) == before) return;
  if (IsEmptyScene(shell.state)) return;
  // Taken: what it became is written and read again as itself.
  const std::string taken = LiveScene(shell);
  SaveScene(shell, n);
  Load(shell, n);
  if (LiveScene(shell) != taken) fuzz::Fail("a scene does not read back as itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzRoot root(fuzz::Installation::Fresh);
  static Machine machine(root.path(), Clock::Virtual());
  static Shell shell(machine);
  static const SharedState start = [] {
    PrepareHeadlessShell(shell);
    return shell.state;
  }();
  // The saved desktop and terminal 2's scene.
  for (const int n : {0, 2}) Check(shell, start, n, fuzz::Bytes(data, size));
  return 0;
}
