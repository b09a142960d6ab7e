#pragma once
// What every benchmark is measured against: a floor, the plain operation its work comes
// down to, run in the same loop as the subject, so that a busy machine slows both alike
// and the ratio stays true.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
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

// Bytes on a 64-byte boundary. glibc's memcpy on some processors is ten times slower
// when the destination lies 1 to 31 bytes past a 64-byte step of the source, so a copy
// used as a yardstick must not depend on where the heap happened to put its buffers.
class AlignedBytes {
 public:
  explicit AlignedBytes(std::size_t size, uint8_t fill = 0)
      : bytes_(static_cast<uint8_t*>(std::aligned_alloc(64, (size + 63) / 64 * 64))), size_(size) {
    if (!bytes_) std::abort();
    std::fill_n(bytes_.get(), size, fill);
  }
  uint8_t* data() { return bytes_.get(); }
  std::size_t size() const { return size_; }
  std::span<uint8_t> span() { return {bytes_.get(), size_}; }

 private:
  struct Free {
    void operator()(uint8_t* p) const { std::free(p); }
  };
  std::unique_ptr<uint8_t[], Free> bytes_;
  std::size_t size_;
};

}  // namespace verox::bench
