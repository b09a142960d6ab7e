#pragma once
// The system clock and the random generator.
//
// Timer(): seconds since midnight, single precision, as the DOS timer gives it.
// TimeText(): "HH:MM:SS". DateText(): "MM-DD-YYYY".
// A real clock follows the host's local time. A virtual clock starts at a fixed moment
// and moves on by a fixed step at every machine cycle, so that headless runs (double
// clicks, screen saver, cycle times) are reproducible.
//
// Random(): the shell's random generator, a 24-bit linear congruential generator
// (x = x * 16598013 + 12820163 mod 2^24, value x / 2^24), starting from the same seed
// at every program start unless reseeded.

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

namespace verox {

// The time of day to the microsecond and the calendar day.
struct LocalTime {
  int64_t microsecondsSinceMidnight;
  int year, month, day;
};

// The host's local time of an instant. The host's conversion runs once for every new whole
// second; the broken-down time of the last one is kept and the microseconds are added to it.
// A zone's offset changes only at a whole second, so this gives what the conversion gives.
class HostLocalTime {
 public:
  LocalTime At(std::chrono::system_clock::time_point instant);

 private:
  bool known_ = false;
  std::time_t second_ = 0;
  LocalTime wholeSecond_{};
};

class Clock {
 public:
  static Clock Real();
  static Clock Virtual(std::chrono::microseconds step = std::chrono::milliseconds(1),
                       std::chrono::seconds startSinceMidnight = std::chrono::hours(12));

  float Timer() const;
  std::string TimeText() const;
  std::string DateText() const;

  // One machine cycle passed.
  void Tick();
  bool isVirtual() const { return virtual_; }

  float Random();
  void Reseed(uint32_t seed) { seed_ = seed & 0xFFFFFF; }

 private:
  LocalTime Now() const;

  bool virtual_ = false;
  std::chrono::microseconds step_{0};
  std::chrono::microseconds elapsed_{0};
  std::chrono::seconds start_{0};
  uint32_t seed_ = 0x50000;
  // Reading the time changes nothing a caller sees, so the kept second may change in a const
  // reading.
  mutable HostLocalTime host_;
};

}  // namespace verox
