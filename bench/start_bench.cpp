// Whole program starts: `verox --version`, and a headless run that logs the guest in and
// goes through 1000 cycles, against a trivial C++ program's start and against each other.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "floor.h"
#include "installed_shell.h"

extern char** environ;

namespace verox {
namespace {

using bench::AgainstFloor;

// Runs the program to its end with its output thrown away.
void Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
}

const std::vector<std::string> kTrivial = {VEROX_TRIVIAL_BINARY};
const std::vector<std::string> kVersion = {VEROX_BINARY, "--version"};

// An installation and the input script of a guest login followed by 1000 cycles.
struct HeadlessRun {
  HeadlessRun() : root(bench::InstalledRoot()) {
    std::ofstream(root / "login.txt") << "type gast\nkey Enter\nkey Enter\ncycles 1000\n";
    args = {VEROX_BINARY,  "--headless", "--root",
            root.string(), "--input",    (root / "login.txt").string()};
  }
  ~HeadlessRun() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  std::filesystem::path root;
  std::vector<std::string> args;
};

void StartVersion(benchmark::State& state) {
  AgainstFloor(
      state, [] { Run(kVersion); }, [] { Run(kTrivial); }, "x_trivial");
}
BENCHMARK(StartVersion)->UseManualTime()->Unit(benchmark::kMillisecond);

void StartHeadlessLogin1000(benchmark::State& state) {
  const HeadlessRun run;
  AgainstFloor(
      state, [&] { Run(run.args); }, [] { Run(kVersion); }, "x_version");
}
BENCHMARK(StartHeadlessLogin1000)->UseManualTime()->Unit(benchmark::kMillisecond);

void StartHeadlessLogin1000VsTrivial(benchmark::State& state) {
  const HeadlessRun run;
  AgainstFloor(
      state, [&] { Run(run.args); }, [] { Run(kTrivial); }, "x_trivial");
}
BENCHMARK(StartHeadlessLogin1000VsTrivial)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verox
