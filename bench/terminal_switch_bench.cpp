// A terminal switch (the scene of this terminal saved, the other's loaded and the desktop
// drawn again) against a plain DrawBackground measured in the same run ("vs_draw_background"):
// the switch costs a redraw plus two scene files of 164 lines and the icon files.

#include <benchmark/benchmark.h>

#include <chrono>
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
#include "shell/per_cycle_events.h"
#include "shell/startup.h"
#include "system/scene_file.h"

namespace verox {
namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

// The guest logged in on terminals 1 and 2, each desktop with two folder windows.
struct Terminals {
  Terminals()
      : root(fs::temp_directory_path() / ("verox_tty_bench_" + std::to_string(::getpid()))) {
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
    OpenWindow(*shell, kKindFolder, 150, 60, 260, 190, 1, 0, "", "");
    OpenWindow(*shell, kKindMessage, 200, 100, 300, 160, 0, 0, "Terminal, eins", "");
    SaveScene(*shell, 2);
    for (int k = 0; k < 5; ++k) RunCycle(*shell);
  }
  ~Terminals() {
    shell.reset();
    machine.reset();
    fs::remove_all(root);
  }
  fs::path root;
  std::unique_ptr<Machine> machine;
  std::unique_ptr<Shell> shell;
};

double Seconds(Steady::duration d) {
  return std::chrono::duration<double>(d).count();
}

void TerminalSwitch(benchmark::State& state) {
  Terminals terminals;
  Shell& shell = *terminals.shell;
  const auto start = Steady::now();
  for (auto _ : state) SwitchTerminal(shell, shell.state.currentTty == 1 ? 2 : 1);
  const double switchTime =
      Seconds(Steady::now() - start) / static_cast<double>(state.iterations());

  // The floor: the same desktop drawn again in its plain colour.
  constexpr int kRedraws = 50;
  const auto redrawStart = Steady::now();
  for (int k = 0; k < kRedraws; ++k) DrawBackground(shell);
  const double redraw = Seconds(Steady::now() - redrawStart) / kRedraws;

  state.counters["switches_per_s"] = 1 / switchTime;
  state.counters["vs_draw_background"] = switchTime / redraw;
}
BENCHMARK(TerminalSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace verox
