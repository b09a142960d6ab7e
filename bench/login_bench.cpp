// A login of the guest with 6 to 200 desktop icons, as after a log-off: the login, the
// profile (configuration, icons, cursor), the autorun list and the desktop drawn with its
// icons. Against the host reads the icons need at least: the icon count and every icon
// file opened, read and closed. The cost of an icon (`per_icon`) should stay the same as
// the desktop fills.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "floor.h"
#include "install/starting_desktop.h"
#include "installed_shell.h"
#include "platform/machine.h"
#include "settings/icon_file.h"
#include "settings/login_exchange.h"
#include "shell/startup.h"

namespace verox {
namespace {

constexpr const char* kGuestFolder = "C:\\VEROX\\DATEN\\USER\\U1\\";

// A fresh machine on `root` with a login program that logs the guest in at once.
struct FreshStart {
  explicit FreshStart(const std::filesystem::path& root)
      : machine(root, Clock::Virtual()), shell(machine) {
    machine.comspec().Register(kLoginProgram, [](Machine& m, const std::vector<std::string>&) {
      m.fs().WriteAll(kLoginResultFile, " 1 \r\n");
      return 0;
    });
  }
  Machine machine;
  Shell shell;
};

void LoginWithIcons(benchmark::State& state) {
  const int icons = static_cast<int>(state.range(0));
  const std::filesystem::path root = bench::InstalledRoot();
  {
    const FreshStart setUp(root);
    const DosFs& fs = setUp.machine.fs();
    // The starting desktop's six icons, then program icons on the 50-pixel grid.
    for (int n = 7; n <= icons; ++n) {
      const int k = n - 7;
      const IconFileRecord icon{100 + (k % 11) * 50,
                                50 + (k / 11 % 9) * 50,
                                "C:\\VEROX\\PROGRAMS\\SCREENS.EXE",
                                kProgramImage,
                                "Icon " + std::to_string(n),
                                0,
                                "G  "};
      fs.WriteAll(std::string(kGuestFolder) + "icon" + std::to_string(n) + ".pos",
                  IconFileText(icon));
    }
    fs.WriteAll(std::string(kGuestFolder) + "dims.num", " " + std::to_string(icons) + " \r\n");
  }
  // An installation in use: nothing in it was changed a moment ago.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    std::filesystem::last_write_time(entry.path(), old);
  }
  const std::filesystem::path folder = root / "C/VEROX/DATEN/USER/U1";
  std::array<char, 512> buffer{};
  bench::AgainstFloor(
      state,
      [&] {
        FreshStart start(root);
        StartShell(start.shell);
        if (static_cast<int>(start.shell.state.icons.size()) < icons + 1) std::abort();
      },
      [&] {
        bench::HostRead(folder / "dims.num", buffer.data(), buffer.size());
        for (int n = 1; n <= icons; ++n) {
          bench::HostRead(folder / ("icon" + std::to_string(n) + ".pos"), buffer.data(),
                          buffer.size());
        }
      },
      "x_icon_files");
  state.counters["icons"] = icons;
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}
BENCHMARK(LoginWithIcons)
    ->ArgName("icons")
    ->Arg(6)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace verox
