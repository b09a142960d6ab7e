#include "platform/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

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

}  // namespace
}  // namespace verox
