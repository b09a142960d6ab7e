#pragma once
// What every benchmark is measured against: a floor, the plain operation its work comes
// down to, run in the same loop as the subject, so that a busy machine slows both alike
// and the ratio stays true.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace verox::bench {

// Runs `subject` and then `floor` in every iteration. The benchmark's time is the
// subject's alone (register it with ->UseManualTime()); the counter `name` (x_floor
// unless given) is the subject's time over the floor's.
template <typename Subject, typename Floor>
void AgainstFloor(benchmark::State& state, Subject&& subject, Floor&& floor,
                  const std::string& name = "x_floor") {
  using Steady = std::chrono::steady_clock;
  Steady::duration subjectTime{};
  Steady::duration floorTime{};
  for (auto _ : state) {
    const auto start = Steady::now();
    subject();
    benchmark::ClobberMemory();
    const auto between = Steady::now();
    floor();
    benchmark::ClobberMemory();
    const auto end = Steady::now();
    subjectTime += between - start;
    floorTime += end - between;
    state.SetIterationTime(std::chrono::duration<double>(between - start).count());
  }
  state.counters[name] = std::chrono::duration<double>(subjectTime).count() /
                         std::chrono::duration<double>(floorTime).count();
}

}  // namespace verox::bench
