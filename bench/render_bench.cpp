// The cost of turning one 640 x 480 x 256 frame into host pixels, beside the plain table
// lookup it comes down to: 307 200 bytes through a 256-entry colour table.
// "vs_table_loop" is RenderScreen's time per frame over that loop's, measured in the same
// run.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "frontend/screen_render.h"
#include "platform/machine.h"

namespace verox {
namespace {

constexpr int kPixels = Video::kWidth * Video::kHeight;

void FillPattern(std::span<uint8_t> bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 640);
}

std::array<uint32_t, 256> PatternTable() {
  std::array<uint32_t, 256> table{};
  for (size_t i = 0; i < table.size(); ++i)
    table[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x010203u);
  return table;
}

void MapThroughTable(const std::vector<uint8_t>& source, const std::array<uint32_t, 256>& table,
                     std::vector<uint32_t>& out) {
  for (size_t i = 0; i < source.size(); ++i) out[i] = table[source[i]];
  benchmark::DoNotOptimize(out.data());
  benchmark::ClobberMemory();
}

void TableLoop(benchmark::State& state) {
  std::vector<uint8_t> source(kPixels);
  FillPattern(source);
  const auto table = PatternTable();
  std::vector<uint32_t> out(kPixels);
  for (auto _ : state) MapThroughTable(source, table, out);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kPixels);
}
BENCHMARK(TableLoop)->Unit(benchmark::kMicrosecond);

void RenderVesaFrame(benchmark::State& state) {
  Machine machine(std::filesystem::temp_directory_path(), Clock::Virtual());
  machine.video().SetMode(VideoMode::Vesa640x480x256);
  FillPattern(machine.video().memory().first(kPixels));
  Frame frame;

  using Steady = std::chrono::steady_clock;
  const auto renderStart = Steady::now();
  for (auto _ : state) {
    RenderScreen(machine, frame);
    benchmark::DoNotOptimize(frame.pixels.data());
    benchmark::ClobberMemory();
  }
  const auto renderTime = Steady::now() - renderStart;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kPixels);

  // The same number of plain table loops, for the ratio.
  std::vector<uint8_t> source(kPixels);
  FillPattern(source);
  const auto table = PatternTable();
  std::vector<uint32_t> out(kPixels);
  const auto loopStart = Steady::now();
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i)
    MapThroughTable(source, table, out);
  const auto loopTime = Steady::now() - loopStart;
  state.counters["vs_table_loop"] =
      std::chrono::duration<double>(renderTime) / std::chrono::duration<double>(loopTime);
}
BENCHMARK(RenderVesaFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace verox
