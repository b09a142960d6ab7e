// The file form of the numbers the shell writes at every step (coordinates, counters,
// window entries, mostly small whole numbers, a few fractions) against writing the same
// values' whole parts with std::to_chars into a string, the plain work of a number's text.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>

#include "base/number_text.h"
#include "floor.h"

namespace verox {
namespace {

constexpr std::array<float, 32> kValues = {0,   1,   2,  3,  4,   5,    7,     8,    10,   12,  16,
                                           24,  40,  52, 60, 70,  96,   110,   140,  192,  200, 255,
                                           480, 640, -1, -2, -40, 1000, 65535, 0.5f, .25f, 2.5f};

void FileNumberTexts(benchmark::State& state) {
  bench::AgainstFloor(
      state,
      [] {
        for (const float value : kValues) benchmark::DoNotOptimize(FileNumberText(value));
      },
      [] {
        for (const float value : kValues) {
          char digits[16];
          const auto end =
              std::to_chars(digits, digits + sizeof digits, static_cast<int>(value)).ptr;
          std::string text(digits, end);
          benchmark::DoNotOptimize(text);
        }
      },
      "x_to_chars");
}
BENCHMARK(FileNumberTexts)->UseManualTime();

}  // namespace
}  // namespace verox
