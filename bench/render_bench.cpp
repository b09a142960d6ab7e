// The cost of turning one 640 x 480 x 256 frame into host pixels, beside the plain table
// lookup it comes down to: 307 200 bytes through a 256-entry colour table.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "floor.h"
#include "frontend/screen_render.h"
#include "platform/machine.h"

namespace verox {
namespace {

constexpr int kPixels = Video::kWidth * Video::kHeight;

// Byte i is i * 7 + i / 640 modulo 256, so each row starts at a different value from the one
// above: row 0 at 0, row 1 at 4480 + 1, which wraps to 129.
void FillPattern(std::span<uint8_t> bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 640);
}

std::array<uint32_t, 256> PatternTable() {
  std::array<uint32_t, 256> table{};
  // The OR holds the top byte at FF even where the product carries into it: entry 255 gives
  // 0x010100FD and is stored as 0xFF0100FD.
  for (size_t i = 0; i < table.size(); ++i)
    table[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x010203u);
  return table;
}

void RenderVesaFrame(benchmark::State& state) {
  Machine machine(std::filesystem::temp_directory_path(), Clock::Virtual());
  machine.video().SetMode(VideoMode::Vesa640x480x256);
  FillPattern(machine.video().memory().first(kPixels));
  Frame frame;
  std::vector<uint8_t> source(kPixels);
  // The same bytes as in video memory, so both sides convert equal input.
  FillPattern(source);
  const auto table = PatternTable();
  std::vector<uint32_t> out(kPixels);
  bench::AgainstFloor(
      state,
      [&] {
        RenderScreen(machine, frame);
        benchmark::DoNotOptimize(frame.pixels.data());
      },
      [&] {
        for (size_t i = 0; i < source.size(); ++i) out[i] = table[source[i]];
        benchmark::DoNotOptimize(out.data());
      },
      "x_table_loop");
  // Counts one source byte per pixel, not the four written out.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kPixels);
}
BENCHMARK(RenderVesaFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace verox
