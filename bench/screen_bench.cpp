// Screen primitives against the plain memory operations they stand for.

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string_view>

#include "base/aligned_bytes.h"
#include "core/shell.h"
#include "floor.h"
#include "platform/machine.h"
#include "screen/primitives.h"

namespace verox {
namespace {

using bench::AgainstFloor;

struct Bench {
  Bench() : machine(std::filesystem::temp_directory_path(), Clock::Virtual()), shell(machine) {
    machine.video().SetMode(VideoMode::Vesa640x480x256);
  }
  Machine machine;
  Shell shell;
};

void FillRectWholeScreen(benchmark::State& state) {
  Bench b;
  AlignedBytes screen(Video::kScreenBytes);
  int colour = 0;
  AgainstFloor(
      state, [&] { FillRect(b.shell, 1, 1, 640, 480, ++colour & 0xFF); },
      [&] { std::memset(screen.data(), colour & 0xFF, screen.size()); });
  state.SetBytesProcessed(state.iterations() * Video::kScreenBytes);
}
BENCHMARK(FillRectWholeScreen)->UseManualTime();

// All 480 lines of the screen from one row of pixels, against memcpy of the same row
// from the same (aligned) place.
void PutRowWholeScreen(benchmark::State& state) {
  Bench b;
  AlignedBytes row(Video::kWidth, 7);
  const std::string_view pixels(reinterpret_cast<const char*>(row.data()), row.size());
  AlignedBytes screen(Video::kScreenBytes);
  AgainstFloor(
      state,
      [&] {
        for (int y = 1; y <= Video::kHeight; ++y) PutRow(b.shell, 1, y, pixels, false);
      },
      [&] {
        for (int y = 0; y < Video::kHeight; ++y) {
          std::memcpy(screen.data() + y * Video::kWidth, row.data(), row.size());
        }
      });
  state.SetBytesProcessed(state.iterations() * Video::kScreenBytes);
}
BENCHMARK(PutRowWholeScreen)->UseManualTime();

}  // namespace
}  // namespace verox
