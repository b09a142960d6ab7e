#include "platform/clock.h"

#include <gtest/gtest.h>

namespace verox {
namespace {

TEST(Clock, VirtualTimeMovesOnByItsStepPerCycle) {
  Clock clock = Clock::Virtual(std::chrono::milliseconds(250),
                               std::chrono::hours(23) + std::chrono::minutes(59));
  EXPECT_FLOAT_EQ(clock.Timer(), 86340.0f);
  EXPECT_EQ(clock.TimeText(), "23:59:00");
  for (int i = 0; i < 8; ++i) clock.Tick();
  EXPECT_FLOAT_EQ(clock.Timer(), 86342.0f);
  for (int i = 0; i < 240; ++i) clock.Tick();
  EXPECT_EQ(clock.TimeText(), "00:00:02");  // past midnight the timer starts again
  EXPECT_EQ(clock.DateText().size(), 10u);
}

TEST(Clock, RandomNumbersRepeatFromTheStartSeedAndStayBelowOne) {
  Clock a = Clock::Virtual();
  Clock b = Clock::Virtual();
  for (int i = 0; i < 1000; ++i) {
    const float x = a.Random();
    ASSERT_EQ(x, b.Random());
    ASSERT_GE(x, 0.0f);
    ASSERT_LT(x, 1.0f);
  }
  a.Reseed(12345);
  EXPECT_NE(a.Random(), b.Random());
}

TEST(Clock, RealTimeFollowsTheHost) {
  const Clock clock = Clock::Real();
  EXPECT_GE(clock.Timer(), 0.0f);
  EXPECT_LT(clock.Timer(), 86400.0f);
  EXPECT_EQ(clock.TimeText()[2], ':');
}

}  // namespace
}  // namespace verox
