// The real clock's time of day, as the cycle-time measurement and a script's %time% read
// it every cycle, against the read of the host's system clock it comes down to. Both are
// taken in batches of 1 000, so that the benchmark's own clock reads do not weigh in.

#include <benchmark/benchmark.h>

#include <chrono>

#include "floor.h"
#include "platform/clock.h"

namespace verox {
namespace {

constexpr int kBatch = 1000;

// `read` is one reading of the clock's time of day.
template <typename Read>
void RealClock(benchmark::State& state, Read read) {
  const Clock clock = Clock::Real();
  bench::AgainstFloor(
      state,
      [&] {
        for (int k = 0; k < kBatch; ++k) benchmark::DoNotOptimize(read(clock));
      },
      [] {
        for (int k = 0; k < kBatch; ++k) benchmark::DoNotOptimize(std::chrono::system_clock::now());
      },
      "x_now");
}
BENCHMARK_CAPTURE(RealClock, Timer, [](const Clock& clock) { return clock.Timer(); })
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RealClock, TimeText, [](const Clock& clock) { return clock.TimeText(); })
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace verox
