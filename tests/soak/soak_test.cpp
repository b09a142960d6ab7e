// A long run of twenty tasks on the shell's main loop: ten draw in windows of their own,
// ten write and read files and work texts. After a warm-up the program's own resident memory
// stays flat (within 1 MB) and its open file descriptors do not grow; under the sanitizers
// the run is clean (and the memory is not measured, which their bookkeeping makes grow).
//
// VEROX_SOAK_CYCLES=N sets the cycles (2000 by default, 600 under the sanitizers). The long
// run, in a Release build:
//   VEROX_SOAK_CYCLES=1000000 build/release/verox_tests --gtest_filter='Soak.*'

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "script/script.h"
#include "script/task_slots.h"
#include "shell/headless_run.h"
#include "shell/main_loop.h"
#include "support/memory_limit.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

constexpr const char* kDrawingScript =
    "' Soak: draws and clears for ever in a window of its own.\r\n"
    "create.window \"Soak\", 120, 80\r\n"
    "create.button \"b\", 60, 8, 50, 24\r\n"
    "dim i : number\r\ndim t : string\r\n"
    "runde:\r\n"
    "+ %i%, %i%, 1\r\nnumtostring %t%, %i%\r\n"
    "clear\r\nbox 4, 40, 110, 70, 1\r\nprint %t%, 8, 50, 15, 1\r\npset 5, 5, 14\r\n"
    "if %i% > 1000 then\r\n%i% = 0\r\nend if\r\n"
    "onbutton \"b\"\r\nend script\r\nend button\r\n"
    "goto runde\r\nend script\r\n";

constexpr const char* kFileScript =
    "' Soak: writes, reads and works texts for ever, without a window.\r\n"
    "dim i : number\r\ndim t : string\r\ndim u : string\r\ndim f : string\r\n"
    "numtostring %f%, %scriptnumber%\r\n"
    "merge %f%, \"C:\\VEROX\\DATEN\\TEMP\\SOAK\", %f%\r\n"
    "open %f% #1\r\n"
    "runde:\r\n"
    "+ %i%, %i%, 1\r\nnumtostring %t%, %i%\r\nmerge %t%, \"Zeile \", %t%\r\n"
    "fput #1, 1, %t%\r\nfget #1, 1, %u%, 20\r\nucase %u%, %u%\r\n"
    "if %i% > 1000 then\r\n%i% = 0\r\nend if\r\n"
    "goto runde\r\nend script\r\n";

// The program's own resident memory (RssAnon): the resident pages of the program file and
// its libraries come and go with the host's page cache, which says nothing of the program.
long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("RssAnon:")) return std::stol(line.substr(8));
  }
  return 0;
}

long OpenFiles() {
  const auto fds = std::filesystem::directory_iterator("/proc/self/fd");
  return std::distance(fds, std::filesystem::directory_iterator());
}

// The sanitizers make a cycle many times dearer: their run is shorter.
uint64_t SoakCycles() {
  const char* setting = std::getenv("VEROX_SOAK_CYCLES");
  if (setting != nullptr) return std::strtoull(setting, nullptr, 10);
  return testing::MemoryLimitWorks() ? 2000 : 600;
}

class Soak : public testing::ShellTest {};

TEST_F(Soak, TwentyTasksRunLongWithoutGrowing) {
  PrepareHeadlessShell(shell);  // the desktop of user 0, without a login
  root.Write("C/VEROX/SCRIPTS/SOAKWIN.GSL", kDrawingScript);
  root.Write("C/VEROX/SCRIPTS/SOAKFILE.GSL", kFileScript);
  for (int task = 0; task < kTaskSlots; ++task) {
    ASSERT_NE(LaunchTask(shell, task % 2 == 0 ? "C:\\VEROX\\SCRIPTS\\SOAKWIN.GSL"
                                              : "C:\\VEROX\\SCRIPTS\\SOAKFILE.GSL"),
              0);
  }
  const uint64_t cycles = SoakCycles();
  const uint64_t warmUp = std::max<uint64_t>(cycles / 10, 200);
  long lowest = 0, highest = 0, fewestFiles = 0, mostFiles = 0;
  for (uint64_t cycle = 1; cycle <= cycles; ++cycle) {
    RunCycle(shell);
    if (cycle < warmUp || cycle % 100 != 0) continue;
    const long resident = ResidentKilobytes();
    const long files = OpenFiles();
    if (lowest == 0) lowest = highest = resident, fewestFiles = mostFiles = files;
    lowest = std::min(lowest, resident);
    highest = std::max(highest, resident);
    fewestFiles = std::min(fewestFiles, files);
    mostFiles = std::max(mostFiles, files);
  }
  for (int slot = 1; slot <= kTaskSlots; ++slot) {
    EXPECT_EQ(StateOf(shell, slot), kTaskActive) << "task " << slot << " ended";
  }
  EXPECT_EQ(fewestFiles, mostFiles) << "open file descriptors grew";
  if (testing::MemoryLimitWorks()) {  // not under the sanitizers
    EXPECT_LE(highest - lowest, 1024) << "resident memory grew from " << lowest << " KB";
  }
  std::cout << cycles << " cycles of 20 tasks: resident memory " << lowest << " to " << highest
            << " KB after the warm-up, " << mostFiles << " open file descriptors\n";
}

}  // namespace
}  // namespace verox
