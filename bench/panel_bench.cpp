// Opening the control panel's main page and showing the preview of each of its four
// categories, as the pointer passes over them, given as a ratio to the floor measured in
// the same run: one DrawBackground from the background cache ("vs_cached_background").

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "install/install.h"
#include "platform/machine.h"
#include "screen/background.h"
#include "screen/windows.h"
#include "settings/control_panel.h"
#include "shell/startup.h"

namespace verox {
namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

// The desktop of user 0 (no login) on an installation of its own, with a wallpaper.
struct Desktop {
  Desktop()
      : root(fs::temp_directory_path() / ("verox_panel_bench_" + std::to_string(::getpid()))) {
    fs::remove_all(root);
    fs::create_directories(root);
    InstallImage(root);
    const DosFs dos(root);
    dos.WriteAll("C:\\VEROX\\DATEN\\SYSTEM\\user.sys", "1 0\r\n");
    machine = std::make_unique<Machine>(root, Clock::Virtual());
    shell = std::make_unique<Shell>(*machine);
    StartShell(*shell);
    SharedState& st = shell->state;
    st.sys(sysWallpaper) = 1;
    st.systemStrings[strWallpaper] = "C:\\VEROX\\DATEN\\ICONS\\WALLPAPE\\WELLEN.PG2";
    st.sys(sysBackgroundCacheValid) = 0;
    DrawBackground(*shell);  // builds the cache
  }
  ~Desktop() {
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

// The panel opens, the pointer rests on each category once (one handler step each), and
// the panel goes again without a redraw of the desktop (a close inside a cascade).
void OpenPanelWithPreviews(Shell& shell) {
  SharedState& st = shell.state;
  OpenWindow(shell, kKindControlPanel, 100, 100, 400, 300, 0, 0, "", "");
  const int panel = st.currentWindow;
  st.mouseX = 160;
  for (const int y : {350, 300, 250, 200}) {
    st.mouseY = static_cast<int16_t>(y);
    ControlPanel(shell);
  }
  st.sys(sysCloseRequest) = 1;
  CloseWindow(shell, panel);
  st.sys(sysCloseRequest) = 0;
}

void ControlPanelMainPage(benchmark::State& state) {
  Desktop desktop;
  Shell& shell = *desktop.shell;
  const auto start = Steady::now();
  for (auto _ : state) {
    OpenPanelWithPreviews(shell);
    benchmark::DoNotOptimize(desktop.machine->video().memory().data());
  }
  const double open = Seconds(Steady::now() - start) / static_cast<double>(state.iterations());

  constexpr int kRedraws = 200;
  const auto redrawStart = Steady::now();
  for (int k = 0; k < kRedraws; ++k) DrawBackground(shell);
  const double redraw = Seconds(Steady::now() - redrawStart) / kRedraws;

  state.counters["vs_cached_background"] = open / redraw;
}
BENCHMARK(ControlPanelMainPage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace verox
