// A folder of 199 entries listed into the file manager (the DOS folder search, the sort,
// the two list files, the list and the path drawn) against a bare readdir of the same
// host folder.

#include <benchmark/benchmark.h>
#include <dirent.h>

#include <cstdio>
#include <string>

#include "desktop/list_control.h"
#include "floor.h"
#include "installed_shell.h"
#include "screen/machine_code.h"
#include "screen/windows.h"
#include "shell/startup.h"

namespace verox {
namespace {

void ListFolderOf199(benchmark::State& state) {
  bench::InstalledShell b;
  PrepareShell(b.shell);
  LoadDosRoutine(b.shell);
  b.machine.fs().MakeFolder("C:\\BIG");
  // Names in no order the sort would find done: every seventh a long name with an alias.
  for (int n = 0; n < 199; ++n) {
    const int k = (n * 89) % 199;
    char name[40];
    std::snprintf(name, sizeof name, k % 7 == 0 ? "a long name %03d.text" : "F%03d.TXT", k);
    b.machine.fs().WriteAll(std::string("C:\\BIG\\") + name, "x");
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
        if (count != 199) std::abort();
      },
      "x_readdir");
}
BENCHMARK(ListFolderOf199)->UseManualTime();

}  // namespace
}  // namespace verox
