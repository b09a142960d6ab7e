// The cost of one cycle of the main loop on a desktop where nothing happens: the guest's
// desktop without windows, and with three folder windows open. Each is given as a ratio
// to floors measured in the same run: one DrawBackground from the background cache
// ("vs_cached_background") and one memset of a 640 x 480 frame ("vs_frame_memset").
// An idle cycle redraws nothing, so it should cost well below half a frame memset.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "companions/companions.h"
#include "install/install.h"
#include "platform/machine.h"
#include "screen/background.h"
#include "screen/windows.h"
#include "settings/login_exchange.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

namespace verox {
namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

constexpr int kFramePixels = Video::kWidth * Video::kHeight;

// A fresh installation with the guest logged in (a login program that answers at once).
struct Desktop {
  explicit Desktop(int folderWindows)
      : root(fs::temp_directory_path() / ("verox_loop_bench_" + std::to_string(::getpid()))) {
    fs::remove_all(root);
    fs::create_directories(root);
    InstallImage(root);
    machine = std::make_unique<Machine>(root, Clock::Virtual());
    machine->comspec().Register(kLoginProgram, [](Machine& m, const std::vector<std::string>&) {
      m.fs().WriteAll(kLoginResultFile, " 1 \r\n");
      return 0;
    });
    shell = std::make_unique<Shell>(*machine);
    StartShell(*shell);
    for (int k = 0; k < folderWindows; ++k) {
      OpenWindow(*shell, kKindFolder, 150 + 40 * k, 60 + 40 * k, 260, 190, FolderIcon(), 0, "", "");
    }
    for (int k = 0; k < 20; ++k) RunCycle(*shell);  // the first cycles settle
  }
  ~Desktop() {
    shell.reset();
    machine.reset();
    fs::remove_all(root);
  }
  float FolderIcon() const {
    for (int i = 1; i <= shell->state.iconCount; ++i) {
      if (shell->state.iconTarget[i] == kFolderTarget) return static_cast<float>(i);
    }
    return 0;
  }

  fs::path root;
  std::unique_ptr<Machine> machine;
  std::unique_ptr<Shell> shell;
};

double Seconds(Steady::duration d) {
  return std::chrono::duration<double>(d).count();
}

void IdleCycles(benchmark::State& state) {
  Desktop desktop(static_cast<int>(state.range(0)));
  Shell& shell = *desktop.shell;
  const auto start = Steady::now();
  for (auto _ : state) RunCycle(shell);
  const double cycle = Seconds(Steady::now() - start) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());

  // Floor 1: the background drawn again from its cache files (the wallpaper on).
  shell.state.sys(sysWallpaper) = 1;
  shell.state.systemStrings[strWallpaper] = "C:\\VEROX\\DATEN\\ICONS\\WALLPAPE\\WELLEN.PG2";
  shell.state.sys(sysBackgroundCacheValid) = 0;
  DrawBackground(shell);  // builds the cache
  constexpr int kRedraws = 20;
  const auto redrawStart = Steady::now();
  for (int k = 0; k < kRedraws; ++k) DrawBackground(shell);
  const double redraw = Seconds(Steady::now() - redrawStart) / kRedraws;

  // Floor 2: one frame of video memory set.
  alignas(64) static uint8_t frame[kFramePixels];
  constexpr int kMemsets = 2000;
  const auto memsetStart = Steady::now();
  for (int k = 0; k < kMemsets; ++k) {
    std::memset(frame, k & 0xFF, sizeof frame);
    benchmark::ClobberMemory();
  }
  const double memsetTime = Seconds(Steady::now() - memsetStart) / kMemsets;

  state.counters["cycles_per_s"] = 1 / cycle;
  state.counters["vs_cached_background"] = cycle / redraw;
  state.counters["vs_frame_memset"] = cycle / memsetTime;
}
BENCHMARK(IdleCycles)->Arg(0)->Arg(3)->ArgNames({"folder_windows"})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace verox
