// Scripts end to end: input scripts of tests/inputs/script_*.txt played by the verox
// program as the guest on a fresh installation, and the screens they took.

#include <gtest/gtest.h>

#include "frontend/png_io.h"
#include "support/golden.h"
#include "support/script_run.h"

namespace verox {
namespace {

TEST(ScriptInputs, TheClockStartsFromItsFolderAndEndsWithItsButton) {
  const testing::TempRoot root{true};
  const testing::ScriptOutcome run = testing::PlayInputScript(root, "script_clock");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(testing::CompareWithGolden(ReadPng(root.path() / "script_clock.png"), "script_clock"),
            "");
}

TEST(ScriptInputs, TheClockDrawsOnlyWhereItsWindowCanBeSeen) {
  const testing::TempRoot root{true};
  const testing::ScriptOutcome run = testing::PlayInputScript(root, "script_clock_behind");
  ASSERT_EQ(run.status, 0) << run.errors;
  for (const char* name : {"script_clock_behind", "script_clock_uncovered"}) {
    EXPECT_EQ(testing::CompareWithGolden(ReadPng(root.path() / (std::string(name) + ".png")), name),
              "");
  }
}

}  // namespace
}  // namespace verox
