// Scripts end to end: input scripts of tests/inputs/script_*.txt played by the verox
// program as the guest on a fresh installation, and the screens they took.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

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

TEST(ScriptInputs, OneClickOnThePriorityBoxStepsThePriorityOnceAndTheTableFitsItsWindow) {
  const testing::TempRoot root{true};
  const testing::ScriptOutcome run = testing::PlayInputScript(root, "script_manager_priority");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(testing::CompareWithGolden(ReadPng(root.path() / "script_manager_priority.png"),
                                       "script_manager_priority"),
            "");
  // The saved desktop's first task slot: active (1), terminal 1, priority 2.
  std::istringstream saved(root.Read("C/VEROX/DATEN/SYSTEM/SAFERECV.DAT"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(saved, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 184u);
  EXPECT_EQ(lines[164], "C:\\VEROX\\SCRIPTS\\UHR.GSL,112\r");
}

}  // namespace
}  // namespace verox
