/*
 * Tells the time of day and the date from the host's clock or from a virtual one that moves by a
 * fixed step at each Tick. Timer, TimeText and DateText each ask Now afresh, so on the host's
 * clock two calls may straddle midnight. Random depends on its seed, not on the time.
 */
#include "platform/clock.h"

#include <cstdio>
#include <ctime>

namespace verox {
namespace {

constexpr int64_t kMicrosPerDay = 86400LL * 1000000;
// The virtual clock's calendar day.
constexpr int kVirtualYear = 1996;
constexpr int kVirtualMonth = 6;
constexpr int kVirtualDay = 14;

}  // namespace

LocalTime HostLocalTime::At(std::chrono::system_clock::time_point instant) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
  // The calendar conversion is repeated only when the second changes; the fraction goes into a
  // copy below, so the cached value stays whole.
  if (!known_ || seconds != second_) {
    std::tm local{};
    localtime_r(&seconds, &local);
    wholeSecond_ = {(local.tm_hour * 3600LL + local.tm_min * 60 + local.tm_sec) * 1000000,
                    local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    second_ = seconds;
    known_ = true;
  }
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(instant.time_since_epoch()).count() %
      1000000;
  LocalTime time = wholeSecond_;
  time.microsecondsSinceMidnight += micros;
  return time;
}

Clock Clock::Real() {
  return Clock{};
}

Clock Clock::Virtual(std::chrono::microseconds step, std::chrono::seconds startSinceMidnight) {
  Clock clock;
  clock.virtual_ = true;
  clock.step_ = step;
  clock.start_ = startSinceMidnight;
  return clock;
}

LocalTime Clock::Now() const {
  if (virtual_) {
    const int64_t micros = std::chrono::microseconds(start_).count() + elapsed_.count();
    // The time wraps at midnight but the date stays: 86399 s plus 2 s gives 1 s, still on day 14.
    return {micros % kMicrosPerDay, kVirtualYear, kVirtualMonth, kVirtualDay};
  }
  return host_.At(std::chrono::system_clock::now());
}

float Clock::Timer() const {
  return static_cast<float>(Now().microsecondsSinceMidnight / 1e6);
}

std::string Clock::TimeText() const {
  const int64_t s = Now().microsecondsSinceMidnight / 1000000;
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(s / 3600),
                static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
  return buf;
}

std::string Clock::DateText() const {
  const LocalTime t = Now();
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.month, t.day, t.year);
  return buf;
}

void Clock::Tick() {
  if (virtual_) elapsed_ += step_;
}

float Clock::Random() {
  // The mask keeps 24 bits, which a float holds exactly, so the result stays below 1: seed 0 gives
  // 12820163 / 16777216, about 0.764.
  seed_ = (seed_ * 16598013u + 12820163u) & 0xFFFFFF;
  return static_cast<float>(seed_) / 16777216.0f;
}

}  // namespace verox
