// Screen primitives against the plain memory operations they stand for.

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "core/shell.h"
#include "platform/machine.h"
#include "screen/primitives.h"

namespace verox {
namespace {

struct Bench {
  Bench() : machine(std::filesystem::temp_directory_path(), Clock::Virtual()), shell(machine) {
    machine.video().SetMode(VideoMode::Vesa640x480x256);
  }
  Machine machine;
  Shell shell;
};

void FillRectWholeScreen(benchmark::State& state) {
  Bench b;
  int colour = 0;
  for (auto _ : state) {
    FillRect(b.shell, 1, 1, 640, 480, ++colour & 0xFF);
    benchmark::DoNotOptimize(b.machine.video().memory().data());
  }
  state.SetBytesProcessed(state.iterations() * 307200);
}
BENCHMARK(FillRectWholeScreen);

void MemsetWholeScreen(benchmark::State& state) {
  std::vector<uint8_t> screen(307200);
  int colour = 0;
  for (auto _ : state) {
    std::memset(screen.data(), ++colour & 0xFF, screen.size());
    benchmark::DoNotOptimize(screen.data());
  }
  state.SetBytesProcessed(state.iterations() * 307200);
}
BENCHMARK(MemsetWholeScreen);

void PutRowFullLine(benchmark::State& state) {
  Bench b;
  const std::string row(640, '\x07');
  int y = 0;
  for (auto _ : state) {
    PutRow(b.shell, 1, y++ % 480 + 1, row, false);
    benchmark::DoNotOptimize(b.machine.video().memory().data());
  }
  state.SetBytesProcessed(state.iterations() * 640);
}
BENCHMARK(PutRowFullLine);

void MemcpyFullLine(benchmark::State& state) {
  std::vector<uint8_t> screen(307200);
  const std::string row(640, '\x07');
  int y = 0;
  for (auto _ : state) {
    std::memcpy(screen.data() + (y++ % 480) * 640, row.data(), row.size());
    benchmark::DoNotOptimize(screen.data());
  }
  state.SetBytesProcessed(state.iterations() * 640);
}
BENCHMARK(MemcpyFullLine);

}  // namespace
}  // namespace verox
