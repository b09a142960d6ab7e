// A fresh installation as its first user meets it, end to end: each input script of
// tests/inputs/fresh_*.txt played by the verox program on its headless front end as the
// guest. Every icon of the fresh desktop does something useful on a double click, and
// what the screens say is true: the login hint, the system menu's quick start after
// "Execute" (the control panel after the colour chooser: panel_look_change).

#include <gtest/gtest.h>

#include <sstream>

#include "frontend/png_io.h"
#include "support/golden.h"
#include "support/script_run.h"

namespace verox {
namespace {

constexpr const char* kGuestFolder = "C/VEROX/DATEN/USER/U1/";

class FreshDesktopScripts : public ::testing::Test {
 protected:
  void Play(const std::string& name) {
    const testing::ScriptOutcome run = testing::PlayInputScript(root, name);
    ASSERT_EQ(run.status, 0) << name << ": " << run.errors;
  }
  std::string Golden(const std::string& name, const std::string& file) const {
    return testing::CompareWithGolden(ReadPng(root.path() / file), name);
  }
  std::string Golden(const std::string& name) const { return Golden(name, name + ".png"); }

  testing::TempRoot root{true};
};

TEST_F(FreshDesktopScripts, LiesmichShowsTheWelcomeTextAndAKeyReturns) {
  Play("fresh_liesmich");
  EXPECT_EQ(Golden("fresh_liesmich"), "");
}

TEST_F(FreshDesktopScripts, ScreenshotsTakesThePictureOfTheDesktopAndSaysWhereItIs) {
  Play("fresh_screenshot_icon");
  EXPECT_EQ(Golden("fresh_screenshot_message"), "");
  EXPECT_EQ(Golden("fresh_screenshot_picture", std::string(kGuestFolder) + "MyFiles/SCREENSH.PNG"),
            "")
      << "the desktop with the icon highlighted, not the compatibility screen";
  EXPECT_FALSE(root.Read(std::string(kGuestFolder) + "MyFiles/SCREENSH.PG2").empty());
}

TEST_F(FreshDesktopScripts, TheGuestHintLeavesTheLoginScreenWithTheGuestsEmptyPassword) {
  Play("fresh_guest_hint");
  EXPECT_EQ(Golden("fresh_guest_hint"), "");
}

TEST_F(FreshDesktopScripts, ExecuteShowsTheNewQuickStartPairAtOnce) {
  Play("fresh_quick_start");
  EXPECT_EQ(Golden("fresh_quick_start"), "");
  std::istringstream quick(root.Read(std::string(kGuestFolder) + "quick.dat"));
  std::string older, newer;
  std::getline(quick, older);
  std::getline(quick, newer);
  EXPECT_EQ(older, "C:\\VEROX\\SCRIPTS\\GRUESSE.GSL\r");
  EXPECT_EQ(newer, "C:\\VEROX\\SCRIPTS\\RECHNER.GSL\r");
}

}  // namespace
}  // namespace verox
