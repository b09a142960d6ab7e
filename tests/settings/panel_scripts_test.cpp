// The control panel, the icon properties and the window manager end to end: the input
// scripts tests/inputs/panel_*.txt played by the verox program on its headless front end,
// a login at the start of each, on a fresh installation; then the files they left and the
// screens they took.

#include <gtest/gtest.h>

#include "frontend/png_io.h"
#include "platform/dos_fs.h"
#include "settings/account_record.h"
#include "settings/config_file.h"
#include "settings/icon_file.h"
#include "support/golden.h"
#include "support/script_run.h"

namespace verox {
namespace {

// The guest is account 1, the same number that Slot takes.
constexpr const char* kGuestFolder = "C/VEROX/DATEN/USER/U1/";
// The tests write "1 0" here to start as user 0 without a login, and "1 1" to bring the login
// back.
constexpr const char* kLoginSwitch = "C/VEROX/DATEN/SYSTEM/user.sys";

class PanelScripts : public ::testing::Test {
 protected:
  // Runs the program on this test's root, so several scripts in one test work on the files left by
  // the ones before. A failed ASSERT leaves only this helper; the checks after it still run.
  void Play(const std::string& name) {
    const testing::ScriptOutcome run = testing::PlayInputScript(root, name);
    ASSERT_EQ(run.status, 0) << name << ": " << run.errors;
  }
  // The script leaves its screen as a PNG in the root folder. An empty result means that it
  // matches the golden picture; otherwise the text goes into the failure.
  std::string Golden(const std::string& name) const {
    return testing::CompareWithGolden(ReadPng(root.path() / (name + ".png")), name);
  }
  // The keys and the account are read from the disk at each call, so the result shows what the
  // last script wrote. An account that was not created gives nullopt.
  std::optional<Account> Slot(int n) const {
    const DosFs dos(root.path());
    return ReadAccount(dos, ReadAccountKeys(dos), n);
  }
  ConfigFile GuestConfig() const {
    ConfigFile config;
    ReadConfigFile(root.Read(std::string(kGuestFolder) + "config.gcf"), config);
    return config;
  }
  // gtest builds a new fixture for each test, so no account, theme or setting passes from one test
  // to another.
  testing::TempRoot root{true};
};

TEST_F(PanelScripts, TheChangedPasswordLogsInAndTheOldOneNoLonger) {
  Play("panel_password_change");
  EXPECT_EQ(Golden("panel_password"), "") << "the new password shown as stars";
  EXPECT_EQ(Slot(1)->password, "neu1");
  // The old password is tried after the change and before the new one. regis.sys is read between
  // the two scripts, so that it shows the refused login.
  Play("panel_password_old_refused");
  EXPECT_EQ(root.Read("C/VEROX/regis.sys"), "-1\r\n");
  Play("panel_password_new");
}

TEST_F(PanelScripts, TheAccountMessagesShowWhole) {
  Play("panel_password_mismatch");
  EXPECT_EQ(Golden("panel_password_mismatch"), "");
  EXPECT_EQ(Slot(1)->password, "");
  // Switched only now, because the first script logs in as the guest, while the account page is
  // closed to the guest and needs user 0.
  root.Write(kLoginSwitch, "1 0\r\n");  // no login: user 0
  Play("panel_account_no_name");
  EXPECT_EQ(Golden("panel_account_no_name"), "");
  EXPECT_TRUE(Slot(2) == std::nullopt);
}

TEST_F(PanelScripts, TheScreenSaverFileIsChosenInAFileManagerThatFitsItsControls) {
  Play("panel_saver_file");
  EXPECT_EQ(Golden("panel_saver_file"), "");
}

TEST_F(PanelScripts, User0CreatesAnAccountThatLogsInAtOnce) {
  root.Write(kLoginSwitch, "1 0\r\n");  // no login: user 0
  Play("panel_create_account");
  EXPECT_EQ(Golden("panel_account_created"), "");
  // ASSERT and not EXPECT, since the next lines look into the account and must not run without
  // one.
  ASSERT_TRUE(Slot(2));
  EXPECT_EQ(Slot(2)->name, "anna");
  EXPECT_EQ(Slot(2)->password, "geheim");
  // The login is switched on again, or the next script would start as user 0 and never try the new
  // account.
  root.Write(kLoginSwitch, "1 1\r\n");
  Play("panel_login_new_account");
  // Her own desktop: the welcome text is in her own folder.
  EXPECT_EQ(ReadIconFile(root.Read("C/VEROX/DATEN/USER/U2/icon6.pos")).target,
            "C:\\VEROX\\DATEN\\USER\\U2\\MyFiles\\LIESMICH.TXT");
}

TEST_F(PanelScripts, TheGuestCannotOpenTheAccountPage) {
  Play("panel_account_refused");
  EXPECT_TRUE(Slot(2) == std::nullopt);
}

TEST_F(PanelScripts, ALoadedThemeIsSavedUnderANewNameAndLastsToTheNextLogin) {
  Play("panel_theme_load_save");
  EXPECT_EQ(Golden("panel_theme_saved"), "");
  EXPECT_EQ(GuestConfig().frameStyle, 6) << "VEROX-DC";
  // The theme file takes the first 8 characters of "Nightfall Blue" as its name and is a plain
  // copy of the configuration. The list keeps the whole name and gets it at its end.
  EXPECT_EQ(root.Read("C/VEROX/DATEN/Nightfal.DFS"),
            root.Read(std::string(kGuestFolder) + "config.gcf"));
  const std::string list = root.Read("C/VEROX/DATEN/schemen.dat");
  EXPECT_TRUE(list.ends_with("MacOS-X\r\nNightfall Blue\r\n")) << list;
  Play("panel_theme_again");
  EXPECT_EQ(Golden("panel_theme_again"), "");
}

TEST_F(PanelScripts, AMissingThemeListIsReportedOnceWhenTheThemesPageOpens) {
  // Removed before the program starts, so that the page meets the missing list the first time it
  // opens.
  std::filesystem::remove(root.C("VEROX/DATEN/schemen.dat"));
  Play("panel_missing_theme_list");
  EXPECT_EQ(Golden("panel_missing_theme_list"), "");
}

TEST_F(PanelScripts, WallpaperWindowColourAndEachFrameStyleShowAtOnceAndLastToTheNextLogin) {
  // Read before the script runs, to compare the palettes later: entry 2 has to differ, while entry
  // 0 has to stay, which shows that only the chosen colour was changed.
  const ConfigFile before = GuestConfig();
  Play("panel_look_change");
  for (const char* name :
       {"panel_look_colour", "panel_look_style6", "panel_look_style7", "panel_look_style8"}) {
    EXPECT_EQ(Golden(name), "") << name;
  }
  // The script goes through styles 6, 7 and 8, and the last one is what the file holds. The second
  // script then starts the program afresh and has to show the same look from the files alone.
  const ConfigFile saved = GuestConfig();
  EXPECT_EQ(saved.wallpaper, "C:\\VEROX\\DATEN\\ICONS\\WALLPAPE\\STERNE.PG2");
  EXPECT_EQ(saved.wallpaperOn, 1);
  EXPECT_EQ(saved.frameStyle, 8) << "MacOS X";
  EXPECT_NE(saved.palette[2], before.palette[2]) << "the window colour";
  EXPECT_EQ(saved.palette[0], before.palette[0]) << "the desktop colour";
  Play("panel_look_again");
  EXPECT_EQ(Golden("panel_look_again"), "");
}

TEST_F(PanelScripts, TheIconsLabelAndPictureReachItsFile) {
  Play("panel_icon_edit");
  EXPECT_EQ(Golden("panel_icon_grid"), "");
  EXPECT_EQ(Golden("panel_icon_edited"), "");
  const IconFileRecord icon = ReadIconFile(root.Read(std::string(kGuestFolder) + "icon5.pos"));
  EXPECT_EQ(icon.label, "Screenshots Neu");
  EXPECT_EQ(icon.image, "C:\\VEROX\\DATEN\\ICONS\\MUSIK.PG2");
  // The label and the picture are edited, but the whole record goes into one file, so the target
  // is checked too.
  EXPECT_EQ(icon.target, "C:\\VEROX\\PROGRAMS\\SCREENS.EXE");
}

TEST_F(PanelScripts, TheWindowManagerClosesTheChosenWindow) {
  Play("panel_window_manager");
  EXPECT_EQ(Golden("panel_window_manager_chosen"), "");
  EXPECT_EQ(Golden("panel_window_manager_closed"), "");
}

}  // namespace
}  // namespace verox
