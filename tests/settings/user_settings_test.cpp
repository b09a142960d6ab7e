#include "settings/user_settings.h"

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "settings/icon_file.h"
#include "shell/profile.h"
#include "support/error_number.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

class UserSettings : public testing::ShellTest {
 protected:
  UserSettings() {
    shell.state.userId = 1;
    LoadProfile(shell);
  }
  SharedState& st() { return shell.state; }
};

TEST_F(UserSettings, TheProfileOfANewUserIsReadFromItsFiles) {
  EXPECT_EQ(st().userFolder, "c:\\verox\\daten\\user\\u1\\");
  EXPECT_EQ(st().iconCount, 6);  // the starting desktop
  EXPECT_EQ(st().icons.size(), static_cast<std::size_t>(st().iconCount) + 11);
  EXPECT_EQ(st().fontFile, "C:\\VEROX\\DATEN\\SYSTEM\\SCHRIFT.ISF");
  EXPECT_EQ(st().themeStyle, 5);
  EXPECT_EQ(st().focusMode, 2);
  EXPECT_EQ(st().sys(sysErrorTextMode), 1);
  // Icon 1 is the scripts folder on the desktop, its picture name upper-cased when read.
  EXPECT_EQ(st().iconTarget[1], "Ordner");
  EXPECT_EQ(st().icons[1].label.Trimmed(), "Scripts");
  EXPECT_EQ(st().icons[1].image.Trimmed(), "C:\\VEROX\\DATEN\\ICONS\\ORDNER.PG2");
  EXPECT_EQ(st().icons[1].x, 50);
  EXPECT_EQ(st().icons[1].y, 400);
  EXPECT_EQ(st().icons[2].folder, 1) << "the first script lies in the folder";
  EXPECT_EQ(st().systemStrings[strQuickSecondLast], "C:\\VEROX\\SCRIPTS\\UHR.GSL");
  EXPECT_EQ(st().systemStrings[strQuickLast], "C:\\VEROX\\SCRIPTS\\GRUESSE.GSL");
  EXPECT_EQ(st().cursorImage, root.Read("C/VEROX/DATEN/USER/U1/cursor.cur"));
}

TEST_F(UserSettings, SavedConfigurationReadsBackTheSame) {
  st().palette[1] = {0, 1, 2, 3};
  st().themeStyle = 8;
  st().sys(sysAutostart) = 1;
  st().sys(sysPlexColour) = 4;
  st().systemStrings[strWallpaper] = "C:\\VEROX\\DATEN\\ICONS\\WALLPAPE\\X.PG2";
  st().sys(sysWallpaper) = 1;
  const ConfigFile saved = ConfigFromState(st());
  SaveConfig(shell);
  RecreateUserTables(st(), st().iconCount);
  st().themeStyle = 5;
  LoadUserSettings(shell, true);
  EXPECT_EQ(ConfigFileText(ConfigFromState(st())), ConfigFileText(saved));
  EXPECT_EQ(st().palette[1][3], 3);
  EXPECT_EQ(st().themeStyle, 8);
}

TEST_F(UserSettings, AnIconSavedWhileAFolderWindowIsCurrentGoesIntoThatFolder) {
  st().windows.kind[2] = kKindFolder;
  st().currentWindow = 2;
  st().openFolder = 1;
  st().icons[3].x = 40;
  st().icons[3].y = 60;
  SaveIcon(shell, 3);
  EXPECT_EQ(st().selectedIcon, 3);
  const IconFileRecord file = ReadIconFile(machine.fs().ReadAll(st().userFolder + "icon3.pos"));
  EXPECT_EQ(file.folder, 1);
  EXPECT_EQ(file.x, 40);
  st().windows.kind[2] = kKindMessage;  // another kind of window keeps the icon's folder
  st().icons[3].folder = 0;
  SaveIcon(shell, 3);
  EXPECT_EQ(ReadIconFile(machine.fs().ReadAll(st().userFolder + "icon3.pos")).folder, 0);
}

TEST_F(UserSettings, ADeletedIconHasAnEmptyFileAndReadsBackDeleted) {
  DeleteIcon(shell, 2);
  EXPECT_EQ(machine.fs().ReadAll(st().userFolder + "icon2.pos"), "");
  EXPECT_EQ(st().icons[2].x, kDeletedIconPosition);
  EXPECT_TRUE(st().iconTarget[2].empty());
  LoadUserSettings(shell, false);
  EXPECT_EQ(st().icons[2].y, kDeletedIconPosition);
}

TEST_F(UserSettings, AMissingConfigurationIsError53AndKeepsWhatWasThere) {
  std::filesystem::remove(root.C("VEROX/DATEN/USER/U1/config.gcf"));
  st().themeStyle = 7;
  EXPECT_EQ(testing::ErrorNumberOf([&] { LoadUserSettings(shell, true); }), 53);
  EXPECT_EQ(st().themeStyle, 7);
}

TEST_F(UserSettings, AnIconCountOutsideSixteenBitsIsAnOverflow) {
  for (const char* count : {"1E9", "-3"}) {
    root.Write("C/VEROX/DATEN/USER/U1/dims.num", count);
    EXPECT_EQ(testing::ErrorNumberOf([&] { LoadProfile(shell); }), 6) << count;
  }
}

TEST_F(UserSettings, TextFilesAreCopiedLineByLine) {
  root.Write("C/A.TXT", "one, two\r\nthree\n");
  CopyTextFile(shell, "C:\\A.TXT", "C:\\B.TXT");
  EXPECT_EQ(root.Read("C/B.TXT"), "one, two\r\nthree\r\n");
}

}  // namespace
}  // namespace verox
