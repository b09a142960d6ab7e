// The DOS drives against the host calls they come down to: a path looked up, a kept file,
// and the round trip of a task state file by its lines (open, 46 lines read, 46 lines
// written, close); script_bench.cpp has the round trip a step makes, in one piece.

#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "floor.h"
#include "installed_shell.h"

namespace verox {
namespace {

using bench::AgainstFloor;

constexpr const char* kStateFile = "C:\\VEROX\\DATEN\\TEMP\\SWAP1.SWP";
constexpr int kStateLines = 46;

std::vector<std::string> StateLines() {
  std::vector<std::string> lines;
  for (int n = 1; n <= kStateLines; ++n) {
    lines.push_back(" " + std::to_string(n * 37) + " , " + std::to_string(n) + " ,task" +
                    std::to_string(n) + ",   0 ");
  }
  return lines;
}

// A file five folders deep, looked up by its DOS path in upper case (the installation's
// names are in lower case), against one stat of its host path.
void ResolveDeepPath(benchmark::State& state) {
  bench::InstalledShell b;
  const DosFs& fs = b.machine.fs();
  const char* dosPath = "C:\\VEROX\\DATEN\\USER\\U0\\CONFIG.GCF";
  const std::filesystem::path host = fs.HostPath(dosPath);
  AgainstFloor(
      state, [&] { benchmark::DoNotOptimize(fs.Exists(dosPath)); },
      [&] {
        struct stat st {};
        benchmark::DoNotOptimize(::stat(host.c_str(), &st));
      });
}
BENCHMARK(ResolveDeepPath)->UseManualTime();

// The same file kept by the drives (as fonts and pictures are), against the same stat.
void ReadKeptFile(benchmark::State& state) {
  bench::InstalledShell b;
  const DosFs& fs = b.machine.fs();
  const char* dosPath = "C:\\VEROX\\DATEN\\USER\\U0\\CONFIG.GCF";
  const std::filesystem::path host = fs.HostPath(dosPath);
  AgainstFloor(
      state, [&] { benchmark::DoNotOptimize(fs.ReadKept(dosPath)); },
      [&] {
        struct stat st {};
        benchmark::DoNotOptimize(::stat(host.c_str(), &st));
      });
}
BENCHMARK(ReadKeptFile)->UseManualTime();

void StateFileLinesRoundTrip(benchmark::State& state) {
  bench::InstalledShell b;
  const DosFs& fs = b.machine.fs();
  const std::vector<std::string> lines = StateLines();
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  fs.WriteAll(kStateFile, text);
  const std::filesystem::path host = fs.HostPath(kStateFile);
  std::string buffer(text.size() + 64, '\0');
  AgainstFloor(
      state,
      [&] {
        DosFile in = fs.Open(kStateFile, OpenMode::Input);
        for (int n = 0; n < kStateLines; ++n) benchmark::DoNotOptimize(in.ReadLine());
        in.Close();
        DosFile out = fs.Open(kStateFile, OpenMode::Output);
        for (const std::string& line : lines) out.PrintLine(line);
        out.Close();
      },
      [&] {
        benchmark::DoNotOptimize(bench::HostRead(host, buffer.data(), buffer.size()));
        bench::HostRewrite(host, text);
      });
}
BENCHMARK(StateFileLinesRoundTrip)->UseManualTime();

}  // namespace
}  // namespace verox
