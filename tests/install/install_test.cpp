/*
 * Checks an installation laid down in a temporary root: which files and folders exist, what they
 * hold, and what a second run keeps, renews or repairs. TempRoot built with true starts out with
 * the finished tree, so a test either reads it at once or damages it first. The damaging tests
 * then follow one order: IsInstalled must say no, InstallImage runs again, and IsInstalled must
 * say yes. File contents are read through Installed, which takes paths below C:\VEROX.
 */
#include "install/install.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "companions/companions.h"
#include "install/installed_file.h"
#include "install/palettes.h"
#include "platform/dos_fs.h"
#include "platform/machine.h"
#include "screen/pg2.h"
#include "settings/account_record.h"
#include "support/temp_root.h"

namespace verox::testing {
namespace {

namespace fs = std::filesystem;

TEST(Install, LaysDownEveryFileAndFolderTheShellReads) {
  TempRoot root{true};
  const char* files[] = {"maus.dat",
                         "VESA.DAT",
                         "DATEN/SYSTEM/FDATA.DAT",
                         "DATEN/SYSTEM/SAVEREC.SYS",
                         "DATEN/SYSTEM/version.num",
                         "DATEN/SYSTEM/LDRIVE",
                         "DATEN/SYSTEM/QP.URL",
                         "DATEN/SYSTEM/Verlauf.pal",
                         "DATEN/SYSTEM/MACOS.PAL",
                         "DATEN/SYSTEM/leucht.dat",
                         "DATEN/SYSTEM/MACOS.DAT",
                         "DATEN/SYSTEM/SCHRIFT.ISF",
                         "DATEN/FONTS/UNIFONT.ISF",
                         "DATEN/FONTS/VGA.ISF",
                         "DATEN/FONTS/TERMINUS.ISF",
                         "DATEN/schemen.dat"};
  for (const char* file : files)
    EXPECT_TRUE(fs::is_regular_file(root.C("VEROX/" + std::string(file)))) << file;
  // The palettes are numbered from 1 to kPlexColours inclusive; there is no plex0.pal in the list.
  for (int n = 1; n <= kPlexColours; ++n) {
    EXPECT_TRUE(
        fs::is_regular_file(root.C("VEROX/DATEN/SYSTEM/plex" + std::to_string(n) + ".pal")));
  }
  for (const char* user : {"U0", "U1"}) {
    for (const char* file : {"config.gcf", "dims.num", "icon1.pos", "quick.dat", "menue.men",
                             "autorun.run", "cursor.cur", "MyFiles/LIESMICH.TXT"}) {
      EXPECT_TRUE(fs::is_regular_file(root.C("VEROX/DATEN/USER/" + std::string(user) + "/" + file)))
          << user << "/" << file;
    }
  }
  for (const char* folder : {"DATEN/ICONS", "DATEN/ICONS/SYSTEM", "DATEN/ICONS/CURSORS",
                             "DATEN/ICONS/WALLPAPE", "DATEN/TEMP", "PROGRAMS", "SCRIPTS"}) {
    EXPECT_TRUE(fs::is_directory(root.C("VEROX/" + std::string(folder)))) << folder;
  }
}

TEST(Install, SystemFilesHoldWhatTheShellLooksFor) {
  TempRoot root{true};
  EXPECT_EQ(Installed(root, "DATEN/SYSTEM/SAVEREC.SYS"), "0\r\n");
  EXPECT_EQ(Installed(root, "DATEN/SYSTEM/LDRIVE"), "C\r\n");  // the last drive's letter
  EXPECT_EQ(Installed(root, "DATEN/SYSTEM/QP.URL"),
            "[InternetShortcut]\r\nURL=https://www.example.org/verox\r\n");
  // Present but empty: Installed fails the test by itself when the file is missing, so the empty
  // string here does not hide a missing file.
  EXPECT_EQ(Installed(root, "DATEN/USER/U0/autorun.run"), "");
  // The icon menu's entries copy into the user's own MyFiles; a text file is shown.
  EXPECT_EQ(Installed(root, "DATEN/USER/U1/menue.men"),
            "GSL;Nach MyFiles;echo j|copy % C:\\VEROX\\DATEN\\USER\\U1\\MyFiles "
            ">C:\\VEROX\\DATEN\\TEMP\\COPY\r\n"
            "TXT;Anzeigen;/TYPE %\r\n"
            "TXT;Nach MyFiles;echo j|copy % C:\\VEROX\\DATEN\\USER\\U1\\MyFiles "
            ">C:\\VEROX\\DATEN\\TEMP\\COPY\r\n"
            "PG2;Als Cursor;C:\\VEROX\\PG2CUR.EXE %\r\n");
}

TEST(Install, TheStartingCursorIsTheArrowPictureAsTheCursorConverterMakesIt) {
  TempRoot root{true};
  const std::string installed = Installed(root, "DATEN/USER/U1/cursor.cur");
  // 16 x 16 pixels take 256 of the 258 bytes. The assertion ends the test on another size, so that
  // the indices 240 and 255 below stay inside the string.
  ASSERT_EQ(installed.size(), 258u);
  // The top left pixel is found at 15 * 16 = 240 and not at 0, so the picture is not stored from
  // the top line down.
  EXPECT_EQ(installed[15 * 16], 0) << "the tip, top left, is black";
  EXPECT_EQ(installed[15 * 16 + 15], kPg2Transparent);
  // The number in regis.sys matches the U1 whose cursor.cur is read back after the conversion, so
  // it is written before the converter runs.
  root.Write("C/VEROX/regis.sys", " 1 \r\n");
  Machine machine(root.path(), Clock::Virtual());
  // The interpreter runs a companion only when it is registered and its file exists, so the run
  // below also needs PG2CUR.EXE in the installed tree.
  RegisterCompanions(machine.comspec());
  ASSERT_EQ(
      machine.comspec().Run("C:\\VEROX\\PG2CUR.EXE C:\\VEROX\\DATEN\\ICONS\\CURSORS\\PFEIL.PG2"),
      0);
  EXPECT_EQ(Installed(root, "DATEN/USER/U1/cursor.cur"), installed);
}

TEST(Install, AgainKeepsTheUsersFilesAndRenewsTheSystemFiles) {
  TempRoot root{true};
  root.Write("C/VEROX/DATEN/USER/U1/config.gcf", "changed\r\n");
  root.Write("C/VEROX/DATEN/USER/U1/icon2.pos", "");  // a deleted icon
  // Not empty, only wrong: the palette must be replaced whatever it holds, whereas SAVEREC.SYS
  // below keeps its valid content.
  root.Write("C/VEROX/DATEN/SYSTEM/plex1.pal", "broken");
  root.Write("C/VEROX/DATEN/SYSTEM/SAVEREC.SYS", "1\r\n");  // a saved scene waits
  root.Write("C/VEROX/DATEN/schemen.dat", "Plex\r\nNightfall Blue\r\n");
  std::filesystem::remove(root.C("VEROX/DATEN/SYSTEM/KEYS.SYS"));  // an older release's tree
  EXPECT_FALSE(IsInstalled(root.path()));
  InstallImage(root.path());
  EXPECT_TRUE(IsInstalled(root.path()));
  EXPECT_EQ(Installed(root, "DATEN/USER/U1/config.gcf"), "changed\r\n");
  EXPECT_EQ(Installed(root, "DATEN/USER/U1/icon2.pos"), "");
  EXPECT_EQ(Installed(root, "DATEN/SYSTEM/plex1.pal"), PlexPalette(1));
  EXPECT_EQ(Installed(root, "DATEN/SYSTEM/SAVEREC.SYS"), "1\r\n");
  // The two lines already there stay in front in their order, Plex is not listed twice, and the
  // three names that were lacking follow behind.
  EXPECT_EQ(Installed(root, "DATEN/schemen.dat"),
            "Plex\r\nNightfall Blue\r\nVEROX-DC\r\nSimple\r\nMacOS-X\r\n");
}

// One emptied file must be enough to make IsInstalled say no, and one further InstallImage must be
// enough to fill it again.
TEST(Install, AnyEmptyFileTheStartNeedsMakesTheInstallationIncomplete) {
  for (const char* file :
       {"DATEN/SYSTEM/KEYS.SYS", "DATEN/SYSTEM/user.sys", "DATEN/SYSTEM/user7.us",
        "DATEN/SYSTEM/SAVEREC.SYS", "DATEN/SYSTEM/SCHRIFT.ISF", "maus.dat"}) {
    // A fresh tree for each name, so that the file emptied in this round is the only damage and
    // the verdict can be put down to it.
    TempRoot root{true};
    root.Write("C/VEROX/" + std::string(file), "");
    EXPECT_FALSE(IsInstalled(root.path())) << file;
    InstallImage(root.path());
    EXPECT_TRUE(IsInstalled(root.path())) << file;
    EXPECT_NE(Installed(root, file), "") << file;
  }
}

// A write that failed half-way in an earlier release left owner-only files empty, and a
// new install kept them: every start then failed.
TEST(Install, RepairsEmptySystemFilesAndSaysWhichButLeavesTheUsersOwn) {
  TempRoot root{true};
  const DosFs dos(root.path());
  // Written before KEYS.SYS is emptied, and with the default keys: the repair puts the defaults
  // back, so the account can still be read afterwards.
  WriteAccount(dos, DefaultAccountKeys(), 2, {"dora", "pw"});
  for (const char* file : {"KEYS.SYS", "user.sys", "user3.us", "SAVEREC.SYS"}) {
    root.Write("C/VEROX/DATEN/SYSTEM/" + std::string(file), "");
  }
  root.Write("C/VEROX/DATEN/USER/U1/config.gcf", "");
  EXPECT_FALSE(IsInstalled(root.path()));
  const std::vector<std::string> repaired = InstallImage(root.path());
  // The list holds DOS paths in capitals, though user.sys and user3.us were written in small
  // letters, and its order is not the order in which the files were emptied: SAVEREC.SYS comes
  // first.
  EXPECT_EQ(repaired,
            (std::vector<std::string>{
                "C:\\VEROX\\DATEN\\SYSTEM\\SAVEREC.SYS", "C:\\VEROX\\DATEN\\SYSTEM\\KEYS.SYS",
                "C:\\VEROX\\DATEN\\SYSTEM\\USER.SYS", "C:\\VEROX\\DATEN\\SYSTEM\\USER3.US"}));
  EXPECT_TRUE(IsInstalled(root.path()));
  EXPECT_EQ(ReadAccountKeys(dos), DefaultAccountKeys());
  EXPECT_EQ(ReadAccount(dos, DefaultAccountKeys(), 2)->name, "dora");
  // The emptied user3.us comes back as a free slot, while the account in slot 2 keeps its name.
  EXPECT_TRUE(IsFreeSlot(dos, 3));
  EXPECT_EQ(Installed(root, "DATEN/SYSTEM/user.sys"), "1 1\r\n");
  EXPECT_EQ(Installed(root, "DATEN/SYSTEM/SAVEREC.SYS"), "0\r\n");
  // The mask leaves just the permission bits, and they must be exactly read and write for the
  // owner: a right for the group or for others fails the comparison too.
  EXPECT_EQ(fs::status(root.C("VEROX/DATEN/SYSTEM/KEYS.SYS")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Installed(root, "DATEN/USER/U1/config.gcf"), "") << "a user's own file";
  // With nothing left to repair the list is empty, although config.gcf is still an empty file:
  // users' files are not reported.
  EXPECT_EQ(InstallImage(root.path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace verox::testing
