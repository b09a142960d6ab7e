// The replies a program in a DOS window leaves in c:\verox\dos.pos: whatever it wrote,
// the reply is acted on or refused by a run-time error (shown in the compatibility
// screen's error box, which then is drawn again), nothing is written beside drive C:,
// and a DOS window still open afterwards takes its own geometry record (what a program
// that writes nothing leaves) as no reply at all.

#include <filesystem>
#include <set>

#include "base/runtime_error.h"
#include "fuzz_root.h"
#include "platform/machine.h"
#include "screen/windows.h"
#include "shell/headless_run.h"
#include "system/compatibility_screen.h"
#include "system/dos_reply.h"
#include "system/dos_window_file.h"

using namespace verox;

namespace {

std::set<std::filesystem::path> EntriesOf(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> entries;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) entries.insert(entry);
  return entries;
}

// One run of the program in DOS window w as the compatibility screen makes it.
ReplyOutcome Act(Shell& shell, int w) {
  shell.machine.video().SetMode(VideoMode::Vga640x480x16);
  shell.state.sys(sysCursorMode) = kCursorDriver;
  ReplyOutcome outcome = ReplyOutcome::Redraw;
  try {
    outcome = ActOnReply(shell, w);
  } catch (const RuntimeError&) {
    // a missing or bad argument: the error box, then the screen anew
  }
  if (outcome == ReplyOutcome::Redraw) DrawCompatibilityScreen(shell, w);
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzRoot root(fuzz::Installation::Fresh);
  static Machine machine(root.path(), Clock::Virtual());
  static Shell shell(machine);
  static int w = 0;
  static const SharedState start = [] {
    PrepareHeadlessShell(shell);
    OpenWindow(shell, {.kind = kKindDosWindow,
                       .x = 100,
                       .y = 50,
                       .width = 300,
                       .height = 200,
                       .content = "C:\\VEROX\\PROGRAMS\\HALLO",
                       .title = "*Hallo"});
    w = shell.state.currentWindow;
    return shell.state;
  }();
  static const std::set<std::filesystem::path> drives = EntriesOf(root.path());
  if (w == 0) fuzz::Fail("no DOS window opened");

  shell.state = start;
  root.Write("C/VEROX/DOS.POS", fuzz::Bytes(data, size));
  Act(shell, w);
  if (EntriesOf(root.path()) != drives) fuzz::Fail("a reply wrote beside drive C:");

  SharedState& st = shell.state;
  if (st.windows.kind[w] != kKindDosWindow) return 0;
  WriteGeometryRecord(shell, w);
  const WindowTable windows = st.windows;
  if (Act(shell, w) != ReplyOutcome::Stay) fuzz::Fail("the geometry record taken for a reply");
  for (int k = 1; k <= kWindowSlots; ++k) {
    if (st.windows.kind[k] != windows.kind[k] || st.windows.x[k] != windows.x[k] ||
        st.windows.y[k] != windows.y[k] || st.windows.width[k] != windows.width[k] ||
        st.windows.height[k] != windows.height[k] || st.windows.refA[k] != windows.refA[k] ||
        st.windows.content[k] != windows.content[k]) {
      fuzz::Fail("the geometry record changed a window");
    }
  }
  return 0;
}
