// A terminal switch (the scene of this terminal saved, the other's loaded and the desktop
// drawn again) against a plain DrawBackground in the same loop ("vs_draw_background"): the
// switch costs a redraw plus two scene files of 164 lines and the icon files.

#include <benchmark/benchmark.h>

#include "floor.h"
#include "installed_shell.h"
#include "screen/background.h"
#include "screen/windows.h"
#include "shell/main_loop.h"
#include "shell/per_cycle_events.h"
#include "system/scene_file.h"

namespace verox {
namespace {

void TerminalSwitch(benchmark::State& state) {
  // The guest on terminals 1 and 2, each desktop with a folder and a message window.
  bench::LoggedInShell terminals;
  Shell& shell = terminals.shell;
  OpenWindow(
      shell,
      {.kind = kKindFolder, .x = 150, .y = 60, .width = 260, .height = 190, .refA = IconRef(1)});
  OpenWindow(shell, {.kind = kKindMessage,
                     .x = 200,
                     .y = 100,
                     .width = 300,
                     .height = 160,
                     .content = "Terminal, eins"});
  SaveScene(shell, 2);
  for (int k = 0; k < 5; ++k) RunCycle(shell);
  bench::AgainstFloor(
      state, [&] { SwitchTerminal(shell, shell.state.currentTty == 1 ? 2 : 1); },
      [&] { DrawBackground(shell); }, "vs_draw_background");
}
BENCHMARK(TerminalSwitch)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace verox
