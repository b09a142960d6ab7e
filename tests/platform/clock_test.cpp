#include "platform/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace verox {
namespace {

TEST(Clock, VirtualTimeMovesOnByItsStepPerCycleOnAFixedDay) {
  Clock clock = Clock::Virtual(std::chrono::milliseconds(250),
                               std::chrono::hours(23) + std::chrono::minutes(59));
  EXPECT_FLOAT_EQ(clock.Timer(), 86340.0f);
  EXPECT_EQ(clock.TimeText(), "23:59:00");
  for (int i = 0; i < 8; ++i) clock.Tick();
  EXPECT_FLOAT_EQ(clock.Timer(), 86342.0f);
  EXPECT_EQ(clock.TimeText(), "23:59:02");
  for (int i = 0; i < 240; ++i) clock.Tick();
  EXPECT_EQ(clock.TimeText(), "00:00:02");  // past midnight the timer starts again
  EXPECT_FLOAT_EQ(clock.Timer(), 2.0f);
  EXPECT_EQ(clock.DateText(), "06-14-1996");
}

TEST(Clock, RandomNumbersFollowTheGeneratorFromTheStartSeed) {
  // x = x * 16598013 + 12820163 mod 2^24 from x = 50000h, worked out by hand.
  Clock a = Clock::Virtual();
  EXPECT_EQ(a.Random(), 11837123.0f / 16777216);
  EXPECT_EQ(a.Random(), 8949370.0f / 16777216);
  EXPECT_EQ(a.Random(), 9722709.0f / 16777216);
  Clock b = Clock::Virtual();
  EXPECT_EQ(b.Random(), 11837123.0f / 16777216) << "every clock starts from the same seed";
  b.Reseed(12345);
  EXPECT_EQ(b.Random(), 15151640.0f / 16777216);
  for (int i = 0; i < 1000; ++i) {
    const float x = a.Random();
    ASSERT_GE(x, 0.0f);
    ASSERT_LT(x, 1.0f);
  }
}

// The host's local time as the clock's three forms.
struct HostTime {
  std::string time, date;
  float seconds;
};

// Read through the same system clock as the machine's: std::time() may run on a coarse
// clock a few milliseconds behind it, which made the two disagree at a second's turn.
HostTime HostNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char time[16], date[16];
  std::strftime(time, sizeof time, "%H:%M:%S", &local);
  std::strftime(date, sizeof date, "%m-%d-%Y", &local);
  return {time, date, static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec)};
}

TEST(Clock, RealTimeIsTheHostsLocalTime) {
  const Clock clock = Clock::Real();
  // Read between two looks at the host's clock; a second may pass in between.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const HostTime before = HostNow();
    const float timer = clock.Timer();
    const std::string time = clock.TimeText();
    const std::string date = clock.DateText();
    const HostTime after = HostNow();
    if (before.time != after.time) continue;
    EXPECT_EQ(time, before.time);
    EXPECT_EQ(date, before.date);
    EXPECT_GE(timer, before.seconds);
    EXPECT_LE(timer, before.seconds + 1);
    return;
  }
  FAIL() << "the host's clock moved on at every attempt";
}

// The local time of an instant by a plain localtime_r, as the clock read it before it kept
// the last second.
LocalTime PlainLocalTime(std::chrono::system_clock::time_point instant) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(instant.time_since_epoch()).count() %
      1000000;
  return {(local.tm_hour * 3600LL + local.tm_min * 60 + local.tm_sec) * 1000000 + micros,
          local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool IsSummerTime(std::chrono::system_clock::time_point instant) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local.tm_isdst > 0;
}

// The process's time zone set for one test (a POSIX rule, which needs no zone files), and
// the host's given back afterwards.
class TimeZone {
 public:
  explicit TimeZone(const char* rule) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", rule, 1);
    tzset();
  }
  ~TimeZone() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::optional<std::string> old_;
};

TEST(HostLocalTime, KeptSecondGivesThePlainConversionAcrossSecondsMidnightAndSummerTime) {
  using std::chrono::days;
  using std::chrono::hours;
  using std::chrono::microseconds;
  using std::chrono::milliseconds;
  using std::chrono::sys_days;
  using std::chrono::year;
  using Instant = std::chrono::system_clock::time_point;
  struct Zone {
    const char* rule;
    // Instants (UTC) where the zone's offset changes: into summer time and out of it.
    Instant summerStarts, summerEnds;
    // The local midnight at the turn of a year.
    Instant newYear;
  };
  const Zone zones[] = {
      // Central Europe: 02:00 -> 03:00 on 29 March 2026, 03:00 -> 02:00 on 25 October 2026.
      {"CET-1CEST,M3.5.0,M10.5.0/3", sys_days{year{2026} / 3 / 29} + hours(1),
       sys_days{year{2026} / 10 / 25} + hours(1), sys_days{year{2026} / 12 / 31} + hours(23)},
      // Eastern Australia: summer time from 5 October 2025 until 5 April 2026.
      {"AEST-10AEDT,M10.1.0,M4.1.0/3", sys_days{year{2025} / 10 / 4} + hours(16),
       sys_days{year{2026} / 4 / 4} + hours(16), sys_days{year{2026} / 12 / 31} + hours(13)},
  };
  for (const Zone& zone : zones) {
    const TimeZone tz(zone.rule);
    ASSERT_NE(IsSummerTime(zone.summerStarts - hours(1)), IsSummerTime(zone.summerStarts))
        << zone.rule << ": the zone rule took no effect";
    ASSERT_NE(IsSummerTime(zone.summerEnds - hours(1)), IsSummerTime(zone.summerEnds));
    ASSERT_EQ(PlainLocalTime(zone.newYear).microsecondsSinceMidnight, 0);
    // One kept second for the whole walk, as the real clock has: the instants follow each
    // other forwards in small and large steps, and jump back as a host's clock may be set.
    HostLocalTime host;
    std::vector<Instant> instants;
    for (const Instant pivot : {zone.summerStarts, zone.summerEnds, zone.newYear}) {
      for (Instant t = pivot - milliseconds(3100); t < pivot + milliseconds(3100);
           t += milliseconds(250)) {
        instants.push_back(t);
      }
      for (Instant t = pivot - microseconds(3); t < pivot + microseconds(3); t += microseconds(1)) {
        instants.push_back(t);
      }
      instants.push_back(pivot - microseconds(999999));
      instants.push_back(pivot + microseconds(999999));
      instants.push_back(pivot + hours(1) - microseconds(1));
      instants.push_back(pivot + hours(1));
      instants.push_back(pivot - days(1));
      instants.push_back(pivot);
    }
    for (const Instant t : instants) {
      const LocalTime kept = host.At(t);
      const LocalTime plain = PlainLocalTime(t);
      const auto at = std::chrono::duration_cast<microseconds>(t.time_since_epoch()).count();
      ASSERT_EQ(kept.microsecondsSinceMidnight, plain.microsecondsSinceMidnight)
          << zone.rule << " at " << at << " us";
      ASSERT_EQ(kept.year, plain.year) << zone.rule << " at " << at << " us";
      ASSERT_EQ(kept.month, plain.month) << zone.rule << " at " << at << " us";
      ASSERT_EQ(kept.day, plain.day) << zone.rule << " at " << at << " us";
    }
  }
}

}  // namespace
}  // namespace verox
