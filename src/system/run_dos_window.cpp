#include "system/run_dos_window.h"

#include "platform/machine.h"
#include "screen/cursor.h"
#include "screen/palette.h"
#include "screen/windows.h"
#include "system/compatibility_screen.h"
#include "system/dos_window_file.h"

namespace verox {
namespace {

constexpr const char* kNoProgramsHere =
    "<=>VEROX QX im Browser;;Programme und DOS-Programme;laufen im Browser nicht.;"
    "Programs and DOS programs;cannot run in the browser.";

// What the program wrote stays on the text screen until a key is pressed (at once when
// no one is there to press one).
void WaitForReturnKey(Shell& shell) {
  Machine& machine = shell.machine;
  machine.keyboard().Clear();
  TextScreen& screen = machine.video().text();
  screen.SetColour(15, 0);
  screen.Print(std::string("\r\n") + kReturnPrompt);
  screen.SetColour(7, 0);
  while (machine.host().HasUser() && !machine.keyboard().KeyWaiting()) machine.Pump();
  machine.keyboard().Clear();
}

void RunInTextMode(Shell& shell, int w) {
  SharedState& st = shell.state;
  shell.machine.video().SetMode(VideoMode::Text80x25);
  shell.machine.comspec().Run(st.windows.content[w]);
  WaitForReturnKey(shell);
  // The desktop comes back with no icon highlighted: the redraw highlights the selected
  // icon, which the next click on another icon would not un-highlight.
  st.hotIcon = 0;
  st.selectedIcon = 0;
  StartDisplay(shell);
  CloseWindow(shell, w);
  st.currentWindow = 0;
}

// Where the host starts no programs (a browser page), a message window takes the place
// of the DOS window.
void SayNoProgramsHere(Shell& shell, int w) {
  CloseWindow(shell, w);
  shell.state.currentWindow = 0;
  OpenWindow(shell, MessageSpec(kNoProgramsHere));
}

}  // namespace

char StartMode(const Shell& shell, int w) {
  const SharedState& st = shell.state;
  const std::string& command = st.windows.content[w];
  if (command.starts_with("/")) return 'T';
  for (int i = 1; i <= st.iconCount; ++i) {
    if (st.iconTarget[i] != command) continue;
    const std::string& flags = st.icons[i].flags.str();
    return flags.empty() ? 'G' : flags[0];
  }
  return 'G';
}

void RunDosWindow(Shell& shell) {
  SharedState& st = shell.state;
  const int w = st.currentWindow;
  if (w == 0 || st.windows.kind[w] != kKindDosWindow || st.windows.shown[w] != kOpen) return;
  HideCursor(shell);
  try {
    WriteGeometryRecord(shell, w);
    const char mode = StartMode(shell, w);
    if (st.windows.content[w].starts_with("/")) st.windows.content[w].erase(0, 1);
    if (!shell.machine.host().StartsPrograms() &&
        shell.machine.comspec().StartsProgram(st.windows.content[w])) {
      SayNoProgramsHere(shell, w);
    } else if (mode == 'T') {
      RunInTextMode(shell, w);
    } else {
      RunCompatibilityScreen(shell, w);
    }
  } catch (...) {
    // Between runs the file holds "1010", whatever became of this one.
    WriteDosWindowIdle(shell);
    throw;
  }
  ShowCursor(shell);
  if (const int current = st.currentWindow; current != 0 && st.windows.refA[current] == 0) {
    st.windows.refA[current] = 1;
    st.windows.refB[current] = 0;
  }
  WriteDosWindowIdle(shell);
  st.currentWindow = 0;
}

}  // namespace verox
