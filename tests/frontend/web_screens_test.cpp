// The screens that the browser build must show (tests/web/browser_test.py compares the
// page's canvas with them): the input scripts web_*.txt on the headless front end, on
// one fresh installation, with the virtual clock the page is given in that test.

#include <gtest/gtest.h>

#include <string>

#include "frontend/png_io.h"
#include "support/golden.h"
#include "support/script_run.h"
#include "support/temp_root.h"

namespace verox {
namespace {

TEST(WebScreens, TheGuestDragsAnIconAndFindsItThereAtTheNextVisit) {
  const testing::TempRoot root(true);
  const auto golden = [&](const std::string& name) {
    return testing::CompareWithGolden(ReadPng(root.path() / (name + ".png")), name);
  };
  testing::ScriptOutcome run = testing::PlayInputScript(root, "web_first_visit");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(golden("web_login"), "");
  EXPECT_EQ(golden("web_desktop"), "");
  EXPECT_EQ(golden("web_icon_dragged"), "");
  run = testing::PlayInputScript(root, "web_second_visit");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(golden("web_icon_moved"), "");
}

}  // namespace
}  // namespace verox
