/*
 * Runs the loading and saving of a user's settings against real files below a test root. The
 * fixture loads the profile of user 1 first, so the tests start from a filled shared state. A test
 * then changes that state or a file on disk, calls a load or save routine and checks the state,
 * the error number or the bytes written. The state is addressed through DOS paths, while the root
 * helper reaches the same files by host paths.
 */
#include "settings/user_settings.h"

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "screen/text.h"
#include "settings/icon_file.h"
#include "shell/error_trap.h"
#include "shell/profile.h"
#include "support/error_number.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

class UserSettings : public testing::ShellTest {
 protected:
  UserSettings() {
    shell.state.userId = 1;
    // A failure would show the error box, which waits for a key.
    machine.keyboard().PushCharacter('\r');
    ErrorTrap trap;
    LoadProfile(shell, trap);
    EXPECT_TRUE(trap.Caught().empty());
    // When no error box came up, the key pushed above is still queued. It would answer the next
    // wait for a key in a test, so it is dropped here.
    machine.keyboard().Clear();
  }
  SharedState& st() { return shell.state; }
};

TEST_F(UserSettings, TheProfileOfANewUserIsReadFromItsFiles) {
  EXPECT_EQ(st().userFolder, "c:\\verox\\daten\\user\\u1\\");
  EXPECT_GT(st().iconCount, 0);
  // The icon table is 11 entries longer than the icon count; a profile with no icons therefore
  // still has a table of 11.
  EXPECT_EQ(st().icons.size(), static_cast<std::size_t>(st().iconCount) + 11);
  EXPECT_EQ(st().fontFile, "C:\\VEROX\\DATEN\\SYSTEM\\SCHRIFT.ISF");
  EXPECT_EQ(st().themeStyle, 5);
  EXPECT_EQ(st().focusMode, 2);
  EXPECT_EQ(st().sys(sysErrorTextMode), 1);
  EXPECT_FALSE(st().iconTarget[1].empty());
  EXPECT_FALSE(st().icons[1].label.Trimmed().empty());
  EXPECT_FALSE(st().systemStrings[strQuickLast].empty());
  EXPECT_EQ(st().cursorImage.size(), 258u);
}

TEST_F(UserSettings, SavedConfigurationReadsBackTheSame) {
  st().palette[1] = {0, 1, 2, 3};
  st().themeStyle = 8;
  st().sys(sysAutostart) = 1;
  st().sys(sysPlexColour) = 4;
  st().systemStrings[strWallpaper] = "C:\\VEROX\\DATEN\\ICONS\\WALLPAPE\\X.PG2";
  st().sys(sysWallpaper) = 1;
  // The snapshot is taken before the tables are recreated, and both sides are compared as file
  // text, which covers the fields that reach the file.
  const ConfigFile saved = ConfigFromState(st());
  SaveConfig(shell);
  RecreateUserTables(st(), st().iconCount);
  // A value other than the saved 8, so the 8 checked below must have come from the file.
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
  // Saving an icon also makes it the selected one.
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
  // This reads from disk again: the empty icon2.pos has to give the deleted position, not an
  // error.
  LoadUserSettings(shell, false);
  EXPECT_EQ(st().icons[2].y, kDeletedIconPosition);
}

TEST_F(UserSettings, AMissingConfigurationIsError53AndKeepsWhatWasThere) {
  std::filesystem::remove(root.C("VEROX/DATEN/USER/U1/config.gcf"));
  st().themeStyle = 7;
  try {
    LoadUserSettings(shell, true);
    // FAIL returns from the test, so the check after the handler runs only when the error was
    // thrown.
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 53);
  }
  EXPECT_EQ(st().themeStyle, 7);
}

// A font file the text routine cannot read would make every text fail, the error reports
// included: the system font takes its place, the file stays as it was.
TEST_F(UserSettings, AConfigurationOfGarbageKeepsTextReadable) {
  const std::string file = "C/VEROX/DATEN/USER/U1/config.gcf";
  const std::string cases[] = {
      std::string("\xfa"
                  "vb8\b\xa5\xeb]T\xa5Z0\xf5\x81\n8\xff\r\xeb`",
                  20),  // cut short
      "C:\\VEROX\\NO.ISF, 0 , 1 , 1 , 1 , 0 \r\n 0 ,\r\n 4 , 20 , 30 \r\n 63 , 63 , 63 \r\n"
      " 26 , 28 , 34 \r\n 24 , 26 , 32 \r\n 8 , 18 , 44 \r\n 2 , 5 , 1 , 0 \r\n, 0 , 0 , 0 , 0 "
      "\r\n",
  };
  for (const std::string& garbage : cases) {
    root.Write(file, garbage);
    EXPECT_NE(testing::ErrorNumberOf([&] { ReadUserConfig(shell); }), 0);
    EXPECT_EQ(st().fontFile, "C:\\VEROX\\DATEN\\SYSTEM\\SCHRIFT.ISF");
    EXPECT_EQ(testing::ErrorNumberOf([&] { DrawTextAt(shell, 10, 10, "readable", 15, 0); }), 0);
    EXPECT_EQ(root.Read(file), garbage);
  }
}

TEST_F(UserSettings, AnIconCountOutsideSixteenBitsIsAnOverflow) {
  for (const char* count : {"1E9", "-3"}) {
    root.Write("C/VEROX/DATEN/USER/U1/dims.num", count);
    machine.keyboard().PushCharacter('\r');  // goes on from the error box
    ErrorTrap trap;
    LoadProfile(shell, trap);
    EXPECT_EQ(trap.Caught(), std::vector<int>{6}) << count;
    EXPECT_EQ(st().iconCount, 0) << count;  // the profile goes on without icons
    // With the count set to 0 the table has 0 + 11 entries.
    EXPECT_EQ(st().icons.size(), 11u) << count;
  }
}

TEST_F(UserSettings, TextFilesAreCopiedLineByLine) {
  // The comma must not split a line, and the bare line feed at the end comes out as CR LF.
  root.Write("C/A.TXT", "one, two\r\nthree\n");
  CopyTextFile(shell, "C:\\A.TXT", "C:\\B.TXT");
  EXPECT_EQ(root.Read("C/B.TXT"), "one, two\r\nthree\r\n");
}

}  // namespace
}  // namespace verox
