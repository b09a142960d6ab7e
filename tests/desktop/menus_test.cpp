// The icon menu and the desktop menu, worked with the mouse on the desktop of user 0: a
// folder "Scripts" (icon 1 at 50, 400) holding three scripts, "Screenshots" (5 at 50, 300)
// and "Liesmich" (6 at 50, 200, a text file).

#include <gtest/gtest.h>

#include "desktop/desktop_fixture.h"
#include "desktop/desktop_menu.h"
#include "desktop/icon_menu_entries.h"
#include "desktop/open_icon.h"
#include "platform/machine.h"

namespace verox {
namespace {

class Menus : public testing::DesktopTest {
 protected:
  Menus() {
    shell.services.launchTask = [this](Shell&, const std::string& file) {
      started.push_back(file);
      return 0;
    };
  }
  void MenuFile(const std::string& text) { root.Write("C/VEROX/DATEN/USER/U0/menue.men", text); }
  std::vector<std::string> started;
};

TEST(IconMenuEntries, TheExtensionIsTakenFromTheTargetsFirstWord) {
  EXPECT_EQ(TargetExtension("C:\\VEROX\\SCRIPTS\\UHR.gsl"), "GSL");
  EXPECT_EQ(TargetExtension("C:\\VEROX\\SCRIPTS\\UHR.GSL C:\\A.TXT"), "GSL");
  EXPECT_EQ(TargetExtension("C:\\VEROX\\PROGRAMS\\RUN"), "");
  EXPECT_EQ(TargetExtension("Ordner"), "");
}

TEST(IconMenuEntries, TheListCarriesLabelsAndCommandsByTheirLengths) {
  const std::vector<IconMenuEntry> entries = {{"GSL", "Nach MyFiles", "copy % C:\\"},
                                              {"TXT", "Zeigen", "edit %"}};
  const std::string list = EncodeMenuEntries(entries);
  EXPECT_EQ(list.substr(0, 4), std::string("GSL\x0C"));
  const std::vector<IconMenuEntry> back = DecodeMenuEntries(list);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].label, "Zeigen");
  EXPECT_EQ(back[1].command, "edit %");
  EXPECT_EQ(DecodeMenuEntries(list.substr(0, list.size() - 2)).size(), 1u);  // cut short
}

TEST(IconMenuEntries, MenuCommandsTakeTheTargetForTheirFirstPercent) {
  const IconMenuEntry copy{"TXT", "Copy", "echo j|copy % C:\\B >NUL %"};
  EXPECT_EQ(MenuCommand(copy, "C:\\A.TXT"), "echo j|copy C:\\A.TXT C:\\B >NUL %");
  try {
    MenuCommand({"TXT", "No", "edit"}, "C:\\A.TXT");
    ADD_FAILURE() << "a command without %";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 5);
  }
  // A target must not bend the command: a redirection in it would write another file.
  try {
    MenuCommand(copy, "C:\\A.TXT >C:\\VEROX\\DATEN\\SYSTEM\\USER1.US");
    ADD_FAILURE() << "a redirection in the target";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 64);
  }
}

TEST_F(Menus, EntriesApplyByExtensionAndComeInReverseFileOrder) {
  MenuFile(
      "GSL;First;one %\r\n"
      "\r\n"
      "TXT;Text;two %\r\n"
      "gsl;Second;three %;x\r\n"
      "GSLX;Long;four %\r\n");
  const IconMenuEntries menu = ReadIconMenuEntries(shell, "C:\\VEROX\\SCRIPTS\\UHR.GSL arg");
  ASSERT_EQ(menu.entries.size(), 2u);
  EXPECT_EQ(menu.entries[0].label, "Second");
  EXPECT_EQ(menu.entries[0].command, "three %;x");
  EXPECT_EQ(menu.entries[1].label, "First");
  EXPECT_FALSE(menu.error);
}

TEST_F(Menus, ADamagedMenuFileKeepsItsGoodLinesAndSaysSo) {
  MenuFile("GSL;First;one %\r\nGSL without fields\r\nGSL;Third;three %\r\n");
  const IconMenuEntries menu = ReadIconMenuEntries(shell, "C:\\X.GSL");
  EXPECT_EQ(menu.entries.size(), 2u);
  ASSERT_TRUE(menu.error);
  EXPECT_EQ(menu.error->number(), 62);
  std::filesystem::remove(root.C("VEROX/DATEN/USER/U0/menue.men"));
  EXPECT_EQ(ReadIconMenuEntries(shell, "C:\\X.GSL").error->number(), 53);
}

TEST_F(Menus, TheIconMenuOpensAboveThePointerWithItsConfigurableEntries) {
  Play("click right 60 210");  // Liesmich: two TXT entries in the installed menu file
  const int menu = WindowOfKind(kKindIconMenu);
  ASSERT_NE(menu, 0);
  EXPECT_EQ(st().windows.refA[menu], 6);
  EXPECT_EQ(st().windows.refB[menu], 2);
  EXPECT_EQ(st().windows.x[menu], 40);
  EXPECT_EQ(st().windows.y[menu], 90);
  EXPECT_EQ(st().windows.height[menu], 145);
  EXPECT_EQ(st().currentWindow, menu);
  // Without the option: the four fixed entries only.
  Play("click left 400 400\nclick left 400 400");
  EXPECT_EQ(WindowOfKind(kKindIconMenu), 0) << "a click outside closes the menu";
  st().sys(sysConfigurableIconMenu) = 0;
  Play("click right 60 210");
  EXPECT_EQ(st().windows.height[WindowOfKind(kKindIconMenu)], 105);
}

TEST_F(Menus, ADoubleClickOpensADocumentWithTheFirstLineOfItsExtension) {
  root.Write("C/RUN.TXT", "#!/bin/sh\necho run\n");
  std::filesystem::permissions(root.C("RUN.TXT"), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
  MenuFile("TXT;Zeigen;view %\r\nTXT;Later;other %\r\nGSL;Copy;copy %\r\n");
  const std::pair<const char*, std::string> cases[] = {
      {"C:\\TEXTE\\BRIEF.TXT", "view C:\\TEXTE\\BRIEF.TXT"},
      {"C:\\VEROX\\SCRIPTS\\UHR.GSL", "C:\\VEROX\\SCRIPTS\\UHR.GSL"},  // a script
      {"C:\\RUN.TXT", "C:\\RUN.TXT"},                                  // a program
      {"C:\\TEXTE\\BRIEF.TXT eins", "C:\\TEXTE\\BRIEF.TXT eins"},      // a command line
      {"C:\\BILD.PG2", "C:\\BILD.PG2"},                                // no entry of its own
  };
  for (const auto& [target, command] : cases) {
    st().iconTarget[6] = target;
    OpenIconOnDoubleClick(shell, 6);
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started.back(), command) << target;
  }
  // The icon menu's Execute starts the target itself.
  st().iconTarget[6] = "C:\\TEXTE\\BRIEF.TXT";
  OpenIcon(shell, 6);
  EXPECT_EQ(started.back(), "C:\\TEXTE\\BRIEF.TXT");
}

TEST_F(Menus, DeleteEmptiesTheIconsFile) {
  Play("click right 60 210\nclick left 60 107");  // the Delete button is at y 100 to 115
  EXPECT_EQ(IconFileBytes(6), "");
  EXPECT_EQ(st().icons[6].x, kRemovedIconPosition);
  EXPECT_EQ(WindowOfKind(kKindIconMenu), 0);
  EXPECT_EQ(st().selectedIcon, 0);
  EXPECT_EQ(st().hotIcon, 0);
}

TEST_F(Menus, DeletingAFolderIconTakesItsContentsWithIt) {
  Play("click right 60 410\nclick left 50 347");  // Scripts: no entries, the menu at 40, 330
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(IconFileBytes(n), "") << n;
  EXPECT_EQ(IconFile(5).label, "Screenshots");
}

TEST_F(Menus, ExecuteAndTheConfigurableEntriesStartWhatTheyName) {
  Play("click right 60 210\nclick left 60 207");  // the top entry: Execute
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], st().iconTarget[6]);
  MenuFile("TXT;Zeigen;view % now\r\nTXT;Broken;view\r\n");
  Play("click right 60 210\nclick left 60 167");  // entry 1 of 2: the file's last line
  EXPECT_EQ(started.size(), 1u) << "a command without % starts nothing";
  EXPECT_NE(WindowOfKind(kKindMessage), 0) << "but says why";
  EXPECT_NE(WindowOfKind(kKindIconMenu), 0);
  Play("click left 60 187");  // entry 2: the file's first line
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[1], "view " + st().iconTarget[6] + " now");
}

TEST_F(Menus, OpenOnAFolderIconOpensItsFolderWindow) {
  Play("click right 60 410\nclick left 50 407");
  const int folder = WindowOfKind(kKindFolder);
  ASSERT_NE(folder, 0);
  EXPECT_EQ(st().windows.refA[folder], 1);
  EXPECT_EQ(WindowOfKind(kKindIconMenu), 0);
}

TEST_F(Menus, MoveDragsTheIconUntilTheNextClick) {
  Play("click right 60 310\nclick left 50 287\nmove 300 250\ncycles 3");
  EXPECT_EQ(st().dragState, DragPhase::Dragging);
  EXPECT_EQ(st().dragIcon, 5);
  Play("click left 300 250");
  EXPECT_EQ(st().dragState, DragPhase::Idle);
  EXPECT_EQ(IconFile(5).x, 276);
  EXPECT_EQ(IconFile(5).y, 226);
}

TEST_F(Menus, TheDesktopMenuMakesANewFolderWhereItWasOpened) {
  Play("click right 300 300");
  const int menu = WindowOfKind(kKindDesktopMenu);
  ASSERT_NE(menu, 0);
  EXPECT_EQ(st().windows.x[menu], 297);
  EXPECT_EQ(st().windows.y[menu], 297);
  Play("click left 320 375");  // New Folder, the top button at y 367 to 382
  EXPECT_EQ(WindowOfKind(kKindDesktopMenu), 0);
  const IconFileRecord made = IconFile(7);
  EXPECT_EQ(made.target, "Ordner");
  EXPECT_EQ(made.label, "Ornder");
  EXPECT_EQ(made.x, 297);
  EXPECT_EQ(made.y, 297);
  EXPECT_EQ(root.Read("C/VEROX/DATEN/USER/U0/dims.num"), " 7 \r\n");
}

TEST_F(Menus, AssignPutsTheOpenFoldersIconsOnTheGrid) {
  st().icons[5].x = 123;
  st().icons[5].y = 77;
  st().icons[6].x = 30;
  st().icons[6].y = 49;
  st().icons[2].x = 123;                            // in the folder: stays
  Play("click right 300 300\nclick left 320 335");  // Assign
  EXPECT_EQ(IconFile(5).x, 100);
  EXPECT_EQ(IconFile(5).y, 50);
  EXPECT_EQ(IconFile(6).x, 50);  // the first grid line a file can hold
  EXPECT_EQ(IconFile(6).y, 50);
  EXPECT_EQ(st().icons[2].x, 123);
  EXPECT_EQ(IconFile(2).x, 50);
}

TEST_F(Menus, AssignLeavesARemovedIconWhereItIsAndItsFileAsItWas) {
  // A file whose x field reads 0 loads at -100 with its target kept: a removed icon. Every
  // icon with a target would be put on the grid and written, but this one would come back
  // at the first grid line, and -100 does not fit the file's three characters: a removed
  // icon is left out on purpose.
  IconFileRecord removed = IconFile(6);
  removed.x = 0;
  SetIcon(6, removed);
  shell.services.reloadIcons(shell);
  ASSERT_EQ(st().icons[6].x, kRemovedIconPosition);
  ASSERT_FALSE(st().iconTarget[6].empty());
  const std::string before = IconFileBytes(6);
  Play("click right 300 300\nclick left 320 335");  // Assign
  ASSERT_EQ(WindowOfKind(kKindDesktopMenu), 0);
  EXPECT_EQ(st().icons[6].x, kRemovedIconPosition);
  EXPECT_EQ(st().icons[6].y, 200);
  EXPECT_EQ(IconFileBytes(6), before);
}

TEST(GridLine, RoundsDownToFiftyButNeverToZero) {
  const int cases[][2] = {{123, 100}, {77, 50}, {50, 50}, {49, 50}, {1, 50}, {479, 450}};
  for (const auto& c : cases) EXPECT_EQ(GridLine(c[0]), c[1]) << c[0];
}

TEST_F(Menus, RefreshReadsTheIconsFromTheirFiles) {
  SetIcon(5, {200, 220, "C:\\VEROX\\PROGRAMS\\SCREENS.EXE", "", "Renamed", 0, "G  "});
  st().icons[5].label = "Changed";
  Play("click right 300 300\nclick left 320 315");
  EXPECT_EQ(st().icons[5].label.Trimmed(), "Renamed");
}

}  // namespace
}  // namespace verox
