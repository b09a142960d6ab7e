// The cost of the main loop on a desktop where nothing happens: the guest's desktop without
// windows, and with three folder windows open. A batch of 100 idle cycles is measured in the
// same loop as each floor: one DrawBackground from the background cache
// ("vs_cached_background") and one memset of a 640 x 480 frame ("vs_frame_memset"), both
// given per cycle. An idle cycle redraws nothing, so it should cost well below half a frame
// memset.

#include <benchmark/benchmark.h>

#include <cstring>

#include "floor.h"
#include "installed_shell.h"
#include "screen/background.h"
#include "screen/windows.h"
#include "shell/main_loop.h"

namespace verox {
namespace {

constexpr int kBatch = 100;

// The guest's desktop with `folderWindows` windows of its first folder icon open, settled.
void OpenFolders(Shell& shell, int folderWindows) {
  int folder = 0;
  for (int i = 1; i <= shell.state.iconCount && folder == 0; ++i) {
    if (shell.state.iconTarget[i] == kFolderTarget) folder = i;
  }
  for (int k = 0; k < folderWindows; ++k) {
    OpenWindow(shell, {.kind = kKindFolder,
                       .x = 150 + 40 * k,
                       .y = 60 + 40 * k,
                       .width = 260,
                       .height = 190,
                       .refA = IconRef(folder)});
  }
  for (int k = 0; k < 20; ++k) RunCycle(shell);
}

void IdleCycles(Shell& shell) {
  for (int k = 0; k < kBatch; ++k) RunCycle(shell);
}

void IdleCyclesVsCachedBackground(benchmark::State& state) {
  bench::LoggedInShell desktop;
  Shell& shell = desktop.shell;
  OpenFolders(shell, static_cast<int>(state.range(0)));
  // The wallpaper on, so that the background comes from its cache files.
  shell.state.sys(sysWallpaper) = 1;
  shell.state.systemStrings[strWallpaper] = "C:\\VEROX\\DATEN\\ICONS\\WALLPAPE\\WELLEN.PG2";
  shell.state.sys(sysBackgroundCacheValid) = 0;
  DrawBackground(shell);  // builds the cache
  bench::AgainstFloor(
      state, [&] { IdleCycles(shell); }, [&] { DrawBackground(shell); }, "vs_cached_background");
  state.counters["vs_cached_background"] = state.counters["vs_cached_background"] / kBatch;
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(IdleCyclesVsCachedBackground)
    ->Arg(0)
    ->Arg(3)
    ->ArgNames({"folder_windows"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void IdleCyclesVsFrameMemset(benchmark::State& state) {
  bench::LoggedInShell desktop;
  Shell& shell = desktop.shell;
  OpenFolders(shell, static_cast<int>(state.range(0)));
  alignas(64) static uint8_t frame[Video::kWidth * Video::kHeight];
  int fill = 0;
  bench::AgainstFloor(
      state, [&] { IdleCycles(shell); }, [&] { std::memset(frame, ++fill & 0xFF, sizeof frame); },
      "vs_frame_memset");
  state.counters["vs_frame_memset"] = state.counters["vs_frame_memset"] / kBatch;
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(IdleCyclesVsFrameMemset)
    ->Arg(0)
    ->Arg(3)
    ->ArgNames({"folder_windows"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace verox
