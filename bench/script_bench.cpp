// Script statements against the file work the interpreter's design asks of a step, done
// on the host and nothing more: open and read the task's state file and its graphics
// list, open the task file and read it to the statement, and write both files back in
// place (from offset 0, cut to length). The family runs 1 to 20 tasks at priority 4, so
// that the cost of a statement is seen to stay the same with the number of tasks; the
// state file's 46 lines parsed and formatted are measured alone.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "core/shell.h"
#include "floor.h"
#include "installed_shell.h"
#include "platform/machine.h"
#include "script/script.h"
#include "script/state_codec.h"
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
  fs::path Temp(const std::string& name) const { return root / "C/VEROX/DATEN/TEMP" / name; }
  fs::path root;
  Machine machine;
  Shell shell;
};

// A host file opened for reading and writing, read whole into `buffer`; the bytes read.
std::size_t OpenAndRead(const fs::path& path, int& fd, std::array<char, 4096>& buffer) {
  fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) std::abort();
  std::size_t total = 0;
  for (ssize_t n; (n = ::pread(fd, buffer.data() + total, buffer.size() - total,
                               static_cast<off_t>(total))) > 0;) {
    total += static_cast<std::size_t>(n);
  }
  return total;
}

void WriteBackAndClose(int fd, const std::array<char, 4096>& buffer, std::size_t size) {
  if (::pwrite(fd, buffer.data(), size, 0) != static_cast<ssize_t>(size) ||
      ::ftruncate(fd, static_cast<off_t>(size)) != 0) {
    std::abort();
  }
  ::close(fd);
}

// The file work of one step of the task in `slot`, whose next statement is on `line`, on
// copies of the task's files in a folder beside the temporary folder (as deep, and no
// file of the running tasks is touched).
struct StepFiles {
  StepFiles(const Bench& bench, int slot)
      : state(Copy(bench, "SWAP" + std::to_string(slot) + ".SWP")),
        graphics(Copy(bench, "GRAPH" + std::to_string(slot) + ".SWP")),
        task(Copy(bench, "TASK" + std::to_string(slot) + ".TAS")) {}
  static fs::path Copy(const Bench& bench, const std::string& name) {
    const fs::path copy = bench.root / "C/VEROX/DATEN/FLOOR" / name;
    fs::create_directories(copy.parent_path());
    fs::copy_file(bench.Temp(name), copy, fs::copy_options::overwrite_existing);
    return copy;
  }
  void Work(int line) {
    int stateFd = -1;
    int graphicsFd = -1;
    int taskFd = -1;
    const std::size_t stateSize = OpenAndRead(state, stateFd, stateBytes);
    const std::size_t graphicsSize = OpenAndRead(graphics, graphicsFd, graphicsBytes);
    const std::size_t taskSize = OpenAndRead(task, taskFd, taskBytes);
    ::close(taskFd);
    int lines = 0;
    for (std::size_t k = 0; k < taskSize && lines < line; ++k) lines += taskBytes[k] == '\n';
    if (lines < line - 1) std::abort();
    WriteBackAndClose(stateFd, stateBytes, stateSize);
    WriteBackAndClose(graphicsFd, graphicsBytes, graphicsSize);
  }
  fs::path state, graphics, task;
  std::array<char, 4096> stateBytes{}, graphicsBytes{}, taskBytes{};
};

// `tasks` counters at priority 4: every cycle makes four statements of each. The floor is
// the file work of as many steps, spread over the same tasks' files.
void ScriptStatements(benchmark::State& state) {
  const int tasks = static_cast<int>(state.range(0));
  Bench bench;
  bench.StartCounters(tasks);
  for (int k = 0; k < 10; ++k) RunScheduler(bench.shell);  // the states hold their variable
  std::vector<StepFiles> files;
  for (int slot = 1; slot <= tasks; ++slot) files.emplace_back(bench, slot);
  bench::AgainstFloor(
      state, [&] { RunScheduler(bench.shell); },
      [&] {
        // Each counter's four statements stand on lines 3 and 4.
        for (StepFiles& f : files) {
          for (int k = 0; k < 4; ++k) f.Work(3 + k % 2);
        }
      },
      "x_file_work");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * tasks * 4);
  state.counters["tasks"] = tasks;
}
BENCHMARK(ScriptStatements)
    ->ArgName("tasks")
    ->Arg(1)
    ->Arg(2)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The file work alone: the floor of a statement.
void ScriptStepFileWork(benchmark::State& state) {
  Bench bench;
  bench.StartCounters(1);
  for (int k = 0; k < 10; ++k) RunScheduler(bench.shell);
  StepFiles files(bench, 1);
  for (auto _ : state) files.Work(3);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ScriptStepFileWork)->Unit(benchmark::kMicrosecond);

// The 46 lines of a counter's state parsed and formatted, against a copy of their bytes.
void ScriptStateCodec(benchmark::State& state) {
  Bench bench;
  bench.StartCounters(1);
  for (int k = 0; k < 10; ++k) RunScheduler(bench.shell);
  const std::string text = bench.machine.fs().ReadAll(StateFilePath(1));
  bench::AgainstFloor(
      state,
      [&] {
        const std::optional<TaskState> parsed = ParseTaskState(text);
        benchmark::DoNotOptimize(FormatTaskState(parsed.value()));
      },
      [&] {
        std::string copy = text;
        benchmark::DoNotOptimize(copy.data());
      },
      "x_copy");
}
BENCHMARK(ScriptStateCodec)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace verox
