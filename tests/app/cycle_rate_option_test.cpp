// --cycle-rate as a user gives it: cycles a second, or max for flat out; anything else is
// a bad command line: the line that says what the option takes, then the usage.

#include <gtest/gtest.h>

#include <string>

#include "support/temp_root.h"
#include "support/verox_run.h"

namespace verox {
namespace {

TEST(CycleRateOption, TakesARateOrMaxAndRefusesAnythingElse) {
  const testing::TempRoot root(true);
  const auto run = [&](const std::string& rate) {
    return testing::RunVerox(
        {"--headless", "--cycles", "1", "--root", root.path().string(), "--cycle-rate=" + rate});
  };
  for (const char* rate : {"1", "250", "100000", "max"}) {
    const testing::VeroxRun taken = run(rate);
    EXPECT_EQ(taken.status, 0) << rate << ": " << taken.err;
  }
  for (const char* rate : {"0", "-5", "100001", "fast", "", "250x", "MAX"}) {
    const testing::VeroxRun refused = run(rate);
    EXPECT_EQ(refused.status, 2) << rate;
    EXPECT_TRUE(refused.err.starts_with(
        "verox: --cycle-rate needs max or a whole number from 1 to 100000\nusage: verox"))
        << rate << ": " << refused.err;
  }
  const testing::VeroxRun missing =
      testing::RunVerox({"--headless", "--root", root.path().string(), "--cycle-rate"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_TRUE(missing.err.starts_with("verox: --cycle-rate needs a value\n")) << missing.err;
}

}  // namespace
}  // namespace verox
