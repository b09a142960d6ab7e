// SaveIcon and CreateIcon on the desktop of user 0: a folder "Scripts" (icon 1) with three
// scripts in it (2 to 4), "Screenshots" (5) and "Liesmich" (6).

#include <gtest/gtest.h>

#include <filesystem>

#include "desktop/desktop_fixture.h"
#include "platform/machine.h"
#include "settings/create_icon.h"
#include "settings/user_settings.h"

namespace verox {
namespace {

class IconOperations : public testing::DesktopTest {
 protected:
  // Read from the disk and not from the shell's table, so that it shows whether the icon count was
  // really saved.
  std::string Dims() const { return root.Read("C/VEROX/DATEN/USER/U0/dims.num"); }
  // Gives the number of the RuntimeError that f raises, or 0 if it raises none; another exception
  // goes through and fails the test.
  template <typename F>
  int ErrorOf(F&& f) {
    try {
      f();
    } catch (const RuntimeError& e) {
      return e.number();
    }
    return 0;
  }
};

TEST_F(IconOperations, PositionsAreWrittenRightAlignedInThreeCharacters) {
  struct Case {
    int x, y;
    const char* field;
  };
  const Case cases[] = {
      {5, 17, "  5 17"},    {999, 1, "999  1"}, {40, 123, " 40123"},
      {0, 480, "  1480"},  // a 0 would read back as a deleted icon: the edge is kept at 1
      {1000, -3, "999  1"},
  };
  // SaveIcon limits both coordinates to 1 to 999, the range that fits three characters and does
  // not read as deleted. So 1000 becomes 999, and -3 becomes 1.
  for (const Case& c : cases) {
    st().icons[5].x = static_cast<int16_t>(c.x);
    st().icons[5].y = static_cast<int16_t>(c.y);
    SaveIcon(shell, 5);
    EXPECT_EQ(IconFileBytes(5).substr(0, 6), c.field) << c.x << "," << c.y;
  }
  // This looks at the last case, 1000 and -3, after the limits were applied.
  EXPECT_EQ(IconFile(5).x, 999);
  EXPECT_EQ(st().icons[5].y, 1);  // the table holds what the file holds
}

TEST_F(IconOperations, AFailedWriteRaisesItsErrorAndKeepsTheOldFile) {
  const std::string old = IconFileBytes(5);
  const auto file = root.C("VEROX/DATEN/USER/U0/icon5.pos");
  // Without write permission the save must fail. The new x of 300 differs from the stored 50, so
  // even a partly written file would show in the comparison.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  st().icons[5].x = 300;
  EXPECT_EQ(ErrorOf([&] { SaveIcon(shell, 5); }), 70);
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  EXPECT_EQ(IconFileBytes(5), old);
}

TEST_F(IconOperations, ANewLinkTakesTheFirstRemovedSlotAndLeavesTheCountAlone) {
  // Icon 6 is removed before icon 3, yet slot 3 is reused: the lowest number counts, not the order
  // of removal.
  DeleteIcon(shell, 6);
  DeleteIcon(shell, 3);
  st().mouseX = 200;
  st().mouseY = 150;
  EXPECT_EQ(CreateIcon(shell, 0), 3);
  EXPECT_EQ(Dims(), " 6 \r\n");
  const IconFileRecord made = IconFile(3);
  EXPECT_EQ(made.target, "New Link");
  EXPECT_EQ(made.label, "New Link");
  EXPECT_EQ(made.image, "C:\\VEROX\\DATEN\\ICONS\\VEROXDC.PG2");
  EXPECT_EQ(made.x, 200);
  EXPECT_EQ(made.y, 150);
  EXPECT_EQ(made.folder, 0);
  EXPECT_EQ(st().selectedIcon, 3);
}

TEST_F(IconOperations, WithoutAFreeSlotTheCountGrowsUpToTenNewIcons) {
  // The desktop starts with six icons, so this is the first of the ten new ones and the loop below
  // makes the other nine, 8 to 16. The next one raises error 9 before the count is saved.
  EXPECT_EQ(CreateIcon(shell, 1), 7);
  EXPECT_EQ(Dims(), " 7 \r\n");
  EXPECT_EQ(st().iconTarget[7], "Ordner");
  EXPECT_EQ(st().icons[7].label.Trimmed(), "Ornder");
  for (int n = 8; n <= 16; ++n) CreateIcon(shell, 0);
  EXPECT_EQ(Dims(), " 16 \r\n");
  EXPECT_EQ(ErrorOf([&] { CreateIcon(shell, 0); }), 9);
  EXPECT_EQ(Dims(), " 16 \r\n");  // nothing written for the icon that did not fit
  EXPECT_EQ(st().iconCount, 16);
}

TEST_F(IconOperations, ACopyTakesTheOriginalIntoTheOpenFolder) {
  OpenWindowAt(kKindFolder, 100, 100, 1);
  // The folder window lies at 100, 100, so the mouse at 150, 160 gives the copy the place 50, 60.
  st().mouseX = 150;
  st().mouseY = 160;
  EXPECT_EQ(CopyIcon(shell, 6), 7);  // Liesmich, a text-mode icon
  const IconFileRecord copy = IconFile(7);
  EXPECT_EQ(copy.target, st().iconTarget[6]);
  EXPECT_EQ(copy.label, "Liesmich");
  EXPECT_EQ(copy.flags, "T  ");
  EXPECT_EQ(copy.folder, 1);
  EXPECT_EQ(copy.x, 50);  // relative to the folder window
  EXPECT_EQ(copy.y, 60);
}

TEST_F(IconOperations, AnIconMadeFromTheDesktopMenuLiesWhereTheMenuWas) {
  const int folder = OpenWindowAt(kKindFolder, 100, 100, 1);
  const int menu = OpenWindowAt(kKindDesktopMenu, 180, 150, 1);
  // The menu's refB names the folder window it was opened over. The new icon takes the menu's
  // corner less that window's corner: 180 - 100 = 80 and 150 - 100 = 50.
  st().windows.refB[menu] = static_cast<float>(folder);
  CreateIcon(shell, 1);
  EXPECT_EQ(IconFile(7).x, 80);
  EXPECT_EQ(IconFile(7).y, 50);
  EXPECT_EQ(IconFile(7).folder, 1);
  // Over the desktop the menu's corner is the place, and its folder the open one.
  st().openFolder = 0;
  st().windows.refA[menu] = 0;
  // With no folder window in refB nothing is subtracted, and the corner's 180 is saved as it is.
  st().windows.refB[menu] = 0;
  CreateIcon(shell, 0);
  EXPECT_EQ(IconFile(8).x, 180);
  EXPECT_EQ(IconFile(8).folder, 0);
}

TEST_F(IconOperations, AnUnreadableIconFileIsKeptAndItsSlotNotReused) {
  // The length byte \x30 promises a target of 48 characters, but just the seven of "garbage"
  // follow, so the read runs past the end.
  root.Write("C/VEROX/DATEN/USER/U0/icon2.pos", "  5 17\x30garbage");
  EXPECT_EQ(ErrorOf([&] { ReadUserIcons(shell); }), 62);
  EXPECT_EQ(st().icons[2].x, kRemovedIconPosition);         // not shown
  EXPECT_EQ(st().icons[5].label.Trimmed(), "Screenshots");  // the others are read all the same
  // Slot 2 has the removed position in the table, but its file still exists. The new icon must go
  // to slot 7, or saving it would overwrite that file.
  CreateIcon(shell, 0);
  EXPECT_EQ(st().iconCount, 7);
  EXPECT_EQ(IconFileBytes(2), "  5 17\x30garbage");
}

TEST_F(IconOperations, AMissingPictureIsReportedAndTheIconKept) {
  IconFileRecord icon = IconFile(5);
  icon.image = "C:\\VEROX\\DATEN\\ICONS\\GONE.PG2";
  SetIcon(5, icon);
  // The error is raised after the remaining icons are read, which is why icon 6 is there too.
  EXPECT_EQ(ErrorOf([&] { ReadUserIcons(shell); }), 53);
  EXPECT_EQ(st().icons[5].x, 50);
  EXPECT_EQ(st().icons[6].label.Trimmed(), "Liesmich");
}

TEST_F(IconOperations, ThePasteOfAFolderMakesALinkToIt) {
  CreateFolderLinkIcon(shell, "C:\\VEROX\\DATEN\\");
  EXPECT_EQ(IconFile(7).target, "C:\\VEROX\\DATEN\\");
  EXPECT_EQ(IconFile(7).label, "DATEN");
  EXPECT_EQ(IconFile(7).image, "C:\\VEROX\\DATEN\\ICONS\\ORDNER.PG2");
  // A blank path makes no icon: the result is 0 and the count stays at the 7 reached by the first
  // link.
  EXPECT_EQ(CreateFolderLinkIcon(shell, "  "), 0);
  EXPECT_EQ(st().iconCount, 7);
}

}  // namespace
}  // namespace verox
