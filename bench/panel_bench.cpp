// Opening the control panel's main page and showing the preview of each of its four
// categories as the pointer passes over them, against one DrawBackground from the
// background cache (counter x_cached_background).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "floor.h"
#include "installed_shell.h"
#include "platform/machine.h"
#include "screen/background.h"
#include "screen/windows.h"
#include "settings/control_panel.h"
#include "shell/startup.h"

namespace verox {
namespace {

// The desktop of user 0 (no login) on an installation of its own, with a wallpaper whose
// cache is built.
struct Desktop {
  Desktop() : root(bench::InstalledRoot()) {
    DosFs(root).WriteAll("C:\\VEROX\\DATEN\\SYSTEM\\user.sys", "1 0\r\n");
    machine = std::make_unique<Machine>(root, Clock::Virtual());
    shell = std::make_unique<Shell>(*machine);
    StartShell(*shell);
    SharedState& st = shell->state;
    st.sys(sysWallpaper) = 1;
    st.systemStrings[strWallpaper] = "C:\\VEROX\\DATEN\\ICONS\\WALLPAPE\\WELLEN.PG2";
    st.sys(sysBackgroundCacheValid) = 0;
    DrawBackground(*shell);
  }
  ~Desktop() {
    shell.reset();
    machine.reset();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  std::filesystem::path root;
  std::unique_ptr<Machine> machine;
  std::unique_ptr<Shell> shell;
};

// The panel opens, the pointer rests on each category once (one handler step each), and
// the panel goes again without a redraw of the desktop (a close inside a cascade).
void OpenPanelWithPreviews(Shell& shell) {
  SharedState& st = shell.state;
  OpenWindow(shell, {.kind = kKindControlPanel, .x = 100, .y = 100, .width = 400, .height = 300});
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
  bench::AgainstFloor(
      state, [&] { OpenPanelWithPreviews(shell); }, [&] { DrawBackground(shell); },
      "x_cached_background");
}
BENCHMARK(ControlPanelMainPage)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace verox
