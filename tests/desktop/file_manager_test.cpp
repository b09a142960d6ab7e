// The file manager of user 0, worked with the mouse as a file chooser: opened at 100, 100
// (435 x 300) by a folder window that asks for a file. Its list (335 x 201 at 90, 45 in
// the window) has its first cell at 205, 316, cells of 110 x 20, nine rows a column.

#include <gtest/gtest.h>

#include <algorithm>

#include "desktop/build_listing.h"
#include "desktop/desktop_fixture.h"
#include "desktop/file_manager.h"
#include "frontend/png_io.h"
#include "platform/machine.h"
#include "screen/list_file.h"
#include "screen/list_layout.h"
#include "screen/windows.h"
#include "support/golden.h"

namespace verox {
namespace {

class FileManagerTest : public testing::DesktopTest {
 protected:
  // Opens the asker (a folder window below it, off the icons, of an icon that holds
  // nothing) and the file manager.
  void Open(const std::string& start = "", const std::string& title = "") {
    asker = OpenWindowAt(kKindFolder, 330, 20, 5, 200, 70);
    OpenWindow(shell, {.kind = kKindFileManager,
                       .x = 100,
                       .y = 100,
                       .width = 435,
                       .height = 300,
                       .refA = AskerRef(asker),
                       .title = title,
                       .startFolder = start});
    manager = static_cast<int>(st().sys(sysLastWindow));
    list = FindControl(st(), manager, 2);
    box = FindControl(st(), manager, 3);
  }
  // A click on the cell of column c and row r (counted from 0, as seen).
  static std::string ClickCell(int c, int r) {
    return "click left " + std::to_string(225 + 110 * c) + " " + std::to_string(326 - 20 * r) +
           "\ncycles 2\n";
  }
  // A click on the row of the shortcut column (0 "Home" to 7 "Fonts"), `line` 0 to 19 of
  // its 20 from the bottom.
  static std::string ClickShortcut(int row, int line = 10) {
    return "click left 140 " + std::to_string(145 + 20 * (9 - row) + line) + "\ncycles 2\n";
  }
  static constexpr const char* kScrollOn = "click left 517 250\ncycles 2\n";
  static constexpr const char* kFolderUp = "click left 197 357\ncycles 2\n";
  static constexpr const char* kOk = "click left 330 118\ncycles 2\n";

  const std::string& Shown() { return st().controlText[list]; }
  int Value() { return st().controls[list].value; }
  const std::string& PathBox() { return st().controlText[box]; }
  ListContents Listed() { return ReadListContents(machine.fs(), list, kControlFoldersAndFiles); }
  Frame Screen() {
    Frame frame;
    RenderScreen(machine, frame);
    return frame;
  }

  int asker = 0;
  int manager = 0;
  int list = 0;
  int box = 0;
};

TEST_F(FileManagerTest, OpensInMyFilesWithItsControls) {
  Open();
  ASSERT_NE(list, 0);
  EXPECT_EQ(Shown(), "c:\\verox\\daten\\user\\u0\\MyFiles");
  EXPECT_EQ(PathBox(), Shown());
  EXPECT_EQ(st().windows.content[manager], Shown()) << "the folder it shows";
  EXPECT_EQ(Listed().entries, std::vector<std::string>{"LIESMICH.TXT"});
  const ControlRecord expected[] = {{kControlButton, 220, 12, 25, 15, 0, 1, 0},
                                    {kControlFoldersAndFiles, 90, 45, 335, 201, 0, 2, 0},
                                    {kControlTextBox, 10, 10, 200, 20, 0, 3, 0},
                                    {kControlButton, 90, 250, 15, 15, 0, 4, 0}};
  for (ControlRecord control : expected) {
    control.window = static_cast<int16_t>(manager);
    EXPECT_EQ(st().controls[FindControl(st(), manager, control.order)], control) << control.order;
  }
}

TEST_F(FileManagerTest, AStartFolderThatNamesAFolderIsWhereItStarts) {
  constexpr const char* kMyFiles = "c:\\verox\\daten\\user\\u0\\MyFiles";
  const struct {
    const char* start;
    const char* title;
    const char* folder;
  } cases[] = {
      {"C:\\VEROX\\SCRIPTS\\", "", "C:\\VEROX\\SCRIPTS"},  // as a program's [DIR] reply asks
      {"", "PG2", kMyFiles},                               // the file type a dialog wants
      {"", "C:\\VEROX\\SCRIPTS\\", kMyFiles},              // a title is no start folder
      {"C:\\NOWHERE", "", kMyFiles},
      {"C:\\A|B", "", kMyFiles}};
  for (const auto& c : cases) {
    Open(c.start, c.title);
    EXPECT_EQ(Shown(), c.folder) << c.start << " " << c.title;
    CloseWindow(shell, manager);
    CloseWindow(shell, asker);
  }
}

// Drives, C:, VEROX, DATEN (with 40 more files), scrolled to its end, a file chosen; One
// Folder up, another file chosen, OK: the asker has the path.
TEST_F(FileManagerTest, BrowsesFromTheDrivesAndHandsThePathToTheWindowThatAsked) {
  testing::TempRoot documents;
  machine.fs().MapDrive('D', documents.path());
  WriteLastDrive(shell);  // as at start-up
  for (int n = 0; n < 40; ++n) root.Write("C/VEROX/DATEN/N" + std::to_string(10 + n) + ".TXT", "x");
  Open();
  Play(ClickShortcut(1));
  EXPECT_EQ(Shown(), "\\");
  EXPECT_EQ(Listed().entries, (std::vector<std::string>{"C:", "D:"}));
  // A folder's name on dark red: the top line of its first letter's cell.
  EXPECT_EQ(Pixel(209, 333), 4);
  Play(ClickCell(0, 0));
  EXPECT_EQ(Shown(), "C:");
  EXPECT_EQ(PathBox(), "C:");
  Play(ClickCell(0, 0));
  EXPECT_EQ(Shown(), "C:\\VEROX");
  Play(ClickCell(0, 0));
  EXPECT_EQ(Shown(), "C:\\VEROX\\DATEN");
  // Five folders, MACOS-X.DFS, N10 to N49, PLEX.DFS, SCHEMEN.DAT, SIMPLE.DFS, VEROX-DC.DFS:
  // 50 entries in six columns, three of them in sight.
  ASSERT_EQ(Listed().entries.size(), 50u);
  EXPECT_EQ(Listed().folders, 5);
  Play(std::string(kScrollOn) + kScrollOn + kScrollOn);
  EXPECT_EQ(Value(), 3000);
  Play(kScrollOn);
  EXPECT_EQ(Value(), 3000) << "the last column is in sight";
  Play(ClickCell(0, 0));
  EXPECT_EQ(Value(), 3028);
  EXPECT_EQ(PathBox(), "C:\\VEROX\\DATEN\\N31.TXT");
  EXPECT_EQ(Pixel(230, 322), 14) << "the chosen entry in yellow";
  EXPECT_EQ(Pixel(209, 313), 251) << "a file's name on the text colour";
  EXPECT_EQ(testing::CompareWithGolden(Screen(), "file_manager"), "");
  Play(kFolderUp);
  EXPECT_EQ(Shown(), "C:\\VEROX");
  EXPECT_EQ(Value(), 0);
  // DATEN, PROGRAMS, SCRIPTS, then the files of C:\VEROX, VESA.DAT last of them.
  const std::vector<std::string> entries = Listed().entries;
  ASSERT_EQ(entries.back(), "VESA.DAT");
  ASSERT_LE(entries.size(), 9u) << "all in the first column";
  Play(ClickCell(0, static_cast<int>(entries.size()) - 1));
  EXPECT_EQ(PathBox(), "C:\\VEROX\\VESA.DAT");
  Play(kOk);
  EXPECT_EQ(st().windows.content[asker], "C:\\VEROX\\VESA.DAT");
  EXPECT_EQ(WindowOfKind(kKindFileManager), 0);
  EXPECT_EQ(st().currentWindow, asker);
  EXPECT_EQ(FindControl(st(), manager, 2), 0) << "its controls went with it";
}

TEST_F(FileManagerTest, OkWithoutAChosenEntryOnlyReleasesTheButton) {
  Open();
  Play(kOk);
  EXPECT_EQ(WindowOfKind(kKindFileManager), manager);
  EXPECT_EQ(st().controls[FindControl(st(), manager, 1)].value, 0);
  EXPECT_EQ(st().windows.content[asker], "");
}

TEST_F(FileManagerTest, TheShortcutColumnJumpsToItsFolders) {
  Open();
  const char* folders[] = {"c:\\verox\\daten\\user\\u0\\",
                           "\\",
                           "C:\\VEROX\\PROGRAMS",
                           "C:\\VEROX\\SCRIPTS",
                           "C:\\VEROX\\DATEN\\ICONS",
                           "C:\\VEROX\\DATEN\\ICONS\\CURSORS",
                           "C:\\VEROX\\DATEN\\ICONS\\WALLPAPE",
                           "C:\\VEROX\\DATEN\\FONTS"};
  for (int row = 7; row >= 0; --row) {
    Play(ClickShortcut(row));
    EXPECT_EQ(Shown(), folders[row]) << row;
    EXPECT_EQ(ShortcutFolder(shell, row), folders[row]);
  }
  Play("click left 140 170\ncycles 2\n");  // row 8, below "Fonts"
  EXPECT_EQ(Shown(), folders[0]);
  EXPECT_FALSE(Listed().damaged);
  EXPECT_EQ(Listed().entries.front(), "MYFILES");
  // Each row's bottom and top lines are its own (each click another row than the last).
  for (int k = 1; k <= 8; ++k) {
    const int row = k % 8;
    Play(ClickShortcut(row, 0));
    EXPECT_EQ(Shown(), folders[row]) << row << " bottom";
    const int other = (row + 4) % 8;
    Play(ClickShortcut(other, 19));
    EXPECT_EQ(Shown(), folders[other]) << other << " top";
  }
}

TEST_F(FileManagerTest, OneFolderUpGoesToTheParentOrToTheDrives) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\VEROX\\DATEN\\FONTS", "C:\\VEROX\\DATEN"},
      {"c:\\verox\\daten\\user\\u0\\", "c:\\verox\\daten\\user"},
      {"C:\\VEROX", "\\"},
      {"C:\\", "\\"},
      {"C:", "\\"},
      {"\\", "\\"}};
  for (const auto& [from, to] : cases) EXPECT_EQ(FolderAbove(from), to) << from;
}

TEST_F(FileManagerTest, AFolderOf250FilesShows199AndSaysSo) {
  for (int n = 1; n <= 250; ++n) root.Write("C/BIG/F" + std::to_string(1000 + n) + ".TXT", "x");
  Open("C:\\BIG");
  EXPECT_EQ(Shown(), "C:\\BIG");
  EXPECT_EQ(Listed().entries.size(), 199u);
  EXPECT_EQ(Listed().leftOut, 51);
  // 199 entries and the note make 23 columns: twenty steps bring the last three in sight.
  std::string script;
  for (int k = 0; k < 25; ++k) script += kScrollOn;
  Play(script);
  EXPECT_EQ(Value(), 20000);
  // Entry 199 is in row 0 of the last column, the note below it.
  EXPECT_EQ(CellOf(st(), list, 199).x, 425);
  EXPECT_EQ(Pixel(437, 308), 8) << "the note in dark grey";
  Play(ClickCell(2, 1));
  EXPECT_EQ(Value(), 20000) << "the note is no entry";
  Play(ClickCell(2, 0));
  EXPECT_EQ(PathBox(), "C:\\BIG\\F1199.TXT");
  EXPECT_EQ(testing::CompareWithGolden(Screen(), "file_manager_more_entries"), "");
}

TEST_F(FileManagerTest, NamesTheDosLayerCannotHoldAreShownAndChosenByTheirAliases) {
  root.Write("C/NAMES/\xe6\x97\xa5\xe6\x9c\xac.txt", "japanese");
  root.Write("C/NAMES/a rather long name.text", "long");
  Open("C:\\NAMES");
  EXPECT_EQ(Listed().entries, (std::vector<std::string>{"ARATHE~1.TEX", "_~1.TXT"}));
  Play(ClickCell(0, 1));
  Play(kOk);
  const std::string path = st().windows.content[asker];
  EXPECT_EQ(path, "C:\\NAMES\\_~1.TXT");
  EXPECT_EQ(machine.fs().ReadAll(path), "japanese");
}

TEST_F(FileManagerTest, AFolderThatCannotBeReadShowsItsErrorAndTheManagerGoesOn) {
  std::filesystem::remove_all(root.C("VEROX/PROGRAMS"));
  Open();
  Play(ClickShortcut(2));
  EXPECT_EQ(Shown(), "C:\\VEROX\\PROGRAMS");
  EXPECT_NE(WindowOfKind(kKindMessage), 0) << "the error is shown";
  EXPECT_TRUE(Listed().entries.empty());
  EXPECT_EQ(WindowOfKind(kKindFileManager), manager);
  // The first click makes the manager current again, the second jumps home.
  Play("click left 120 335\ncycles 2\nclick left 120 335\ncycles 2\n");
  EXPECT_EQ(Shown(), "c:\\verox\\daten\\user\\u0\\");
  EXPECT_FALSE(Listed().entries.empty());
}

TEST_F(FileManagerTest, ADamagedListingIsReportedAndListedAgain) {
  Open("C:\\VEROX");
  const std::string folders = ListFilePath(list, ListPart::Folders);
  machine.fs().WriteAll(folders, "\x01garbage");
  Play(ClickCell(0, 0));
  EXPECT_NE(WindowOfKind(kKindMessage), 0);
  EXPECT_EQ(Shown(), "C:\\VEROX") << "nothing was opened";
  EXPECT_EQ(Listed().folders, 3);
  EXPECT_FALSE(Listed().damaged);
}

// "Liesmich" (icon 6 at 50, 200) dragged with the mouse across the shortcut column (which
// takes the button held for a drag for no click) onto the list.
constexpr const char* kDragLiesmich =
    "move 60 210\npress left\ncycles 2\nmove 65 210\ncycles 1\nmove 150 230\ncycles 1\n"
    "move 300 250\ncycles 2\nrelease left\ncycles 3\n";

TEST_F(FileManagerTest, AnIconDroppedOnItIsCopiedIntoTheFolderItShows) {
  const std::string icon = IconFileBytes(6);
  Open("C:\\VEROX\\DATEN\\TEMP");
  Play(kDragLiesmich);
  EXPECT_EQ(root.Read("C/VEROX/DATEN/TEMP/LIESMICH.TXT"),
            root.Read("C/VEROX/DATEN/USER/U0/MyFiles/LIESMICH.TXT"));
  const std::vector<std::string> entries = Listed().entries;
  EXPECT_NE(std::find(entries.begin(), entries.end(), "LIESMICH.TXT"), entries.end())
      << "the folder is listed again";
  EXPECT_EQ(IconFileBytes(6), icon);
  EXPECT_EQ(st().icons[6].x, 50) << "the icon stays where it was";
  EXPECT_EQ(WindowOfKind(kKindFileManager), manager);
}

TEST_F(FileManagerTest, ADropOntoAFolderThatTakesNoFileCopiesNothingAndLosesNothing) {
  root.Write("C/LOCKED/OLD.TXT", "old");
  std::filesystem::permissions(
      root.C("LOCKED"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const std::string icon = IconFileBytes(6);
  Open("C:\\LOCKED");
  Play(kDragLiesmich);
  std::filesystem::permissions(root.C("LOCKED"), std::filesystem::perms::owner_all);
  EXPECT_FALSE(machine.fs().Exists("C:\\LOCKED\\LIESMICH.TXT"));
  EXPECT_EQ(root.Read("C/LOCKED/OLD.TXT"), "old");
  EXPECT_EQ(IconFileBytes(6), icon);
  EXPECT_EQ(st().dragState, DragPhase::Idle);
  EXPECT_EQ(st().sys(sysDragging), 0);
  EXPECT_EQ(WindowOfKind(kKindFileManager), manager);
  EXPECT_NE(WindowOfKind(kKindMessage), 0) << "the refused copy is shown";
}

TEST_F(FileManagerTest, APastedIconIsCopiedThroughTheCheckedCopy) {
  Open("C:\\VEROX\\DATEN\\TEMP");
  st().clipboard = "Icon:6";
  Play("move 300 250\ncycles 1\nkey Ctrl+P\ncycles 3\n");
  EXPECT_EQ(root.Read("C/VEROX/DATEN/TEMP/LIESMICH.TXT"),
            root.Read("C/VEROX/DATEN/USER/U0/MyFiles/LIESMICH.TXT"));
  const std::vector<std::string> entries = Listed().entries;
  EXPECT_NE(std::find(entries.begin(), entries.end(), "LIESMICH.TXT"), entries.end());
  // A target that would add to the command line is refused, and nothing runs.
  st().iconTarget[6] = "C:\\VEROX\\REGIS.SYS>C:\\VEROX\\DATEN\\TEMP\\HACKED";
  Play("key Ctrl+P\ncycles 3\n");
  EXPECT_FALSE(machine.fs().Exists("C:\\VEROX\\DATEN\\TEMP\\HACKED"));
  EXPECT_NE(WindowOfKind(kKindMessage), 0) << "its error is shown";
}

}  // namespace
}  // namespace verox
