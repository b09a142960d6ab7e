// A folder listed into the file manager (the DOS folder search, the sort, the two list
// files, the list and the path drawn) against a bare readdir of the same host folder, for
// folders of 10 to 10 000 files: the list shows 199 of them, and the cost of a file
// (`per_file`) should stay the same as the folder grows.

#include <benchmark/benchmark.h>
#include <dirent.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "desktop/list_control.h"
#include "floor.h"
#include "installed_shell.h"
#include "screen/machine_code.h"
#include "screen/windows.h"
#include "shell/startup.h"

namespace verox {
namespace {

void ListFolder(benchmark::State& state) {
  const int files = static_cast<int>(state.range(0));
  bench::InstalledShell b;
  PrepareShell(b.shell);
  LoadDosRoutine(b.shell);
  b.machine.fs().MakeFolder("C:\\BIG");
  // Names in no order the sort would find done: every seventh a long name with an alias.
  // The step 89 has no factor in common with any of the sizes, so k runs through them all.
  for (int n = 0; n < files; ++n) {
    const int k = static_cast<int>((static_cast<long>(n) * 89) % files);
    char name[40];
    std::snprintf(name, sizeof name, k % 7 == 0 ? "a long name %05d.text" : "F%05d.TXT", k);
    std::ofstream(b.C("BIG") / name) << "x";  // by the host: quicker for a big folder
  }
  OpenWindow(b.shell, {.kind = kKindFileManager,
                       .x = 100,
                       .y = 100,
                       .width = 435,
                       .height = 300,
                       .startFolder = "C:\\BIG"});
  const int w = static_cast<int>(b.shell.state.sys(sysLastWindow));
  const int list = FindControl(b.shell.state, w, 2);
  if (list == 0 || b.shell.state.controlText[list] != "C:\\BIG") std::abort();
  const std::string host = b.C("BIG").string();
  bench::AgainstFloor(
      state, [&] { RefreshListControl(b.shell, list); },
      [&] {
        DIR* dir = ::opendir(host.c_str());
        int count = 0;
        while (const dirent* entry = ::readdir(dir)) count += entry->d_name[0] != '.';
        ::closedir(dir);
        if (count != files) std::abort();
      },
      "x_readdir");
  state.counters["files"] = files;
  state.counters["per_file"] = benchmark::Counter(
      files, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ListFolder)
    ->ArgName("files")
    ->Arg(10)
    ->Arg(100)
    ->Arg(199)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace verox
