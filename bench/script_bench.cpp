// Script statements per second, one task and twenty tasks at priority 4, against the floor
// of one state-file round trip (open, read its 46 lines, write them back, close) through
// the machine's drives. A statement costs the round trip the design asks for (its state is
// on disk after every step) and what the statement itself does.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "core/shell.h"
#include "installed_shell.h"
#include "platform/machine.h"
#include "script/script.h"
#include "script/task_files.h"
#include "shell/error_trap.h"
#include "shell/profile.h"
#include "shell/startup.h"

namespace verox {
namespace {

namespace fs = std::filesystem;

// A loop of two statements: a calculation and a jump.
constexpr const char* kCounter = "dim n : number\nstart:\n+ %n%, %n%, 1\ngoto start\nend script\n";

struct Bench {
  Bench() : root(bench::InstalledRoot()), machine(root, Clock::Virtual()), shell(machine) {
    machine.video().SetMode(VideoMode::Vesa640x480x256);
    PrepareShell(shell);
    ErrorTrap trap;
    LoadProfile(shell, trap);
    ResetTaskFiles(shell);
    machine.fs().WriteAll("C:\\VEROX\\SCRIPTS\\COUNTER.GSL", kCounter);
  }
  ~Bench() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  void StartCounters(int count) {
    for (int k = 0; k < count; ++k) {
      const int slot = LaunchTask(shell, "C:\\VEROX\\SCRIPTS\\COUNTER.GSL");
      shell.state.tasks.taskState[slot][2] = '4';
    }
  }
  fs::path root;
  Machine machine;
  Shell shell;
};

// One state-file round trip of task 1: the floor of a step.
void RoundTrip(Bench& bench) {
  DosFile file = bench.machine.fs().Open(StateFilePath(1), OpenMode::Binary);
  const std::string bytes = file.Get(1, std::string::npos);
  file.Put(1, bytes);
  file.Truncate(static_cast<int64_t>(bytes.size()));
  file.Close();
  benchmark::DoNotOptimize(bytes.data());
}

void BM_StateFileRoundTrip(benchmark::State& state) {
  Bench bench;
  bench.StartCounters(1);
  for (int k = 0; k < 10; ++k) RunScheduler(bench.shell);  // a state with a variable
  for (auto _ : state) RoundTrip(bench);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StateFileRoundTrip)->Unit(benchmark::kMicrosecond);

// Cycles of `tasks` tasks at priority 4; the counter is the time of a statement as a
// ratio to the time of a state-file round trip measured right after, as many of them.
void Statements(benchmark::State& state, int tasks) {
  Bench bench;
  bench.StartCounters(tasks);
  using Steady = std::chrono::steady_clock;
  const auto start = Steady::now();
  for (auto _ : state) RunScheduler(bench.shell);
  const auto stepping = Steady::now() - start;
  // Every task makes four steps a cycle, one statement each.
  const int64_t statements = static_cast<int64_t>(state.iterations()) * tasks * 4;
  state.SetItemsProcessed(statements);
  const auto floorStart = Steady::now();
  for (int64_t k = 0; k < statements; ++k) RoundTrip(bench);
  const auto floor = Steady::now() - floorStart;
  state.counters["vs_round_trip"] =
      std::chrono::duration<double>(stepping) / std::chrono::duration<double>(floor);
}

void BM_OneTaskAtPriority4(benchmark::State& state) {
  Statements(state, 1);
}
BENCHMARK(BM_OneTaskAtPriority4)->Unit(benchmark::kMicrosecond);

void BM_TwentyTasksAtPriority4(benchmark::State& state) {
  Statements(state, 20);
}
BENCHMARK(BM_TwentyTasksAtPriority4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verox
