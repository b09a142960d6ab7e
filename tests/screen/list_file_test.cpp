// The listing files of list controls, where a list's cells lie, and selector entries.

#include "screen/list_file.h"

#include <gtest/gtest.h>

#include "platform/dos_fs.h"
#include "screen/draw_control.h"
#include "screen/list_layout.h"
#include "support/temp_root.h"

namespace verox {
namespace {

TEST(ListFile, TheCountStandsBeforeTheFirstEntryOnItsLine) {
  // The file name is made of Ob, the control's number without padding, and O for folders or F for
  // files, so one control can own two listings at once.
  EXPECT_EQ(ListFilePath(3, ListPart::Folders), "C:\\VEROX\\DATEN\\TEMP\\Ob3O.TMP");
  EXPECT_EQ(ListFilePath(10, ListPart::Files), "C:\\VEROX\\DATEN\\TEMP\\Ob10F.TMP");
  // The second argument is the number of entries left out. It gets a closing line of its own when
  // it is not 0 and is not part of the leading count, which covers the written entries alone: 1
  // and 51 in the last check.
  EXPECT_EQ(ListFileText({"A:", "C:", "D:"}, 0), " 3 A:\r\nC:\r\nD:\r\n");
  // With no entries nothing follows the count, not even a line end; the reading test below takes
  // this same text as an undamaged, empty list.
  EXPECT_EQ(ListFileText({}, 0), " 0 ");
  EXPECT_EQ(ListFileText({"X.TXT"}, 51), " 1 X.TXT\r\n 51 more entries\r\n");
}

TEST(ListFile, ReadsWhatItHoldsAndSaysWhenItIsDamaged) {
  testing::TempRoot root;
  const DosFs fs(root.path());
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> entries;
    int leftOut;
    bool damaged;
  };
  const Case cases[] = {
      {"three drives", " 3 A:\r\nC:\r\nD:\r\n", {"A:", "C:", "D:"}, 0, false},
      {"no entries", " 0 ", {}, 0, false},
      {"entries left out",
       " 2 A.TXT\r\nB.TXT\r\n 51 more entries\r\n",
       {"A.TXT", "B.TXT"},
       51,
       false},
      {"cut short", " 3 A.TXT\r\nB.TXT\r\n", {"A.TXT", "B.TXT"}, 0, true},
      {"no count", "A.TXT\r\nB.TXT\r\n", {}, 0, true},
      {"empty", "", {}, 0, true},
      {"a negative count", "-4 A.TXT\r\n", {}, 0, true},
      {"garbage bytes", std::string("\x01\xff\r\n\x1a", 5), {}, 0, true},
      // Numbers no listing holds: read as damaged, not as an overflow.
      {"a count beyond the integer range", " 3000000000000 A.TXT\r\n", {}, 0, true},
      {"a note beyond the integer range",
       " 1 A.TXT\r\n 1E+20 more entries\r\n",
       {"A.TXT"},
       0,
       true},
      {"a negative note", " 1 A.TXT\r\n-5 more entries\r\n", {"A.TXT"}, 0, true},
  };
  // Each case overwrites the same file. Damage does not discard what was read: the cut listing
  // announces 3 entries and holds 2, so both are kept and the flag is set. A bad note likewise
  // keeps the entries before it and leaves leftOut at 0, while a bad count gives no entries.
  for (const Case& c : cases) {
    root.Write("C/LIST.TMP", c.bytes);
    const ListFile list = ReadListFile(fs, "C:\\LIST.TMP");
    EXPECT_EQ(list.entries, c.entries) << c.what;
    EXPECT_EQ(list.leftOut, c.leftOut) << c.what;
    EXPECT_EQ(list.damaged, c.damaged) << c.what;
  }
  // A file that does not exist reads as damaged too, so a caller has one flag to test for both.
  EXPECT_TRUE(ReadListFile(fs, "C:\\NONE.TMP").damaged);
}

TEST(ListFile, AListOfFoldersAndFilesShowsTheFoldersFirst) {
  testing::TempRoot root;
  const DosFs fs(root.path());
  root.Write("C/VEROX/DATEN/TEMP/Ob2O.TMP", ListFileText({"DATEN", "SCRIPTS"}, 0));
  root.Write("C/VEROX/DATEN/TEMP/Ob2F.TMP", ListFileText({"A.TXT"}, 3));
  // The control's kind decides which of the two files are read. For the combined kind, folders is
  // the boundary in the joined list: entries 1 and 2 are folders here and the third is a file.
  const ListContents both = ReadListContents(fs, 2, kControlFoldersAndFiles);
  EXPECT_EQ(both.entries, (std::vector<std::string>{"DATEN", "SCRIPTS", "A.TXT"}));
  EXPECT_EQ(both.folders, 2);
  EXPECT_EQ(both.leftOut, 3);
  const ListContents files = ReadListContents(fs, 2, kControlFiles);
  EXPECT_EQ(files.entries, std::vector<std::string>{"A.TXT"});
  EXPECT_EQ(files.folders, 0);
  EXPECT_EQ(ReadListContents(fs, 2, kControlFolders).entries.size(), 2u);
}

// The file manager's list at a window at 100, 100: 335 x 201 at 90, 45.
TEST(ListLayout, EntriesFillAColumnFromTheTopBeforeTheNext) {
  SharedState st;
  st.windows.x[1] = 100;
  st.windows.y[1] = 100;
  const int c = AddControl(st, {kControlFoldersAndFiles, 90, 45, 335, 201, 1, 2, 0});
  const ListLayout layout = LayoutOf(st.controls[c]);
  // The steps follow from the box: 9 rows of 20 pixels go down from y 335 to 156, and columns of
  // 110 pixels start at x 205, 315 and 425. The third is cut to 85 because it ends at 510, 15
  // pixels before the right edge.
  EXPECT_EQ(layout.rows, 9);
  EXPECT_EQ(layout.columns, 3);
  // The box runs from x 190 to 525 and y 145 to 346; the cells start after the left scroll
  // button, 10 pixels below the top.
  struct Case {
    int entry;
    int x, y, width;
  };
  const Case cases[] = {{1, 205, 316, 110}, {9, 205, 156, 110}, {10, 315, 316, 110},
                        {19, 425, 316, 85}, {27, 425, 156, 85}, {28, 0, 0, 0},
                        {0, 0, 0, 0}};
  // Entries count from 1. Entry 0 and entry 28, one past the 9 x 3 visible cells, give a cell of
  // zeros instead of an error, so width 0 means not visible.
  for (const Case& k : cases) {
    const ListCell cell = CellOf(st, c, k.entry);
    EXPECT_EQ(cell.x, k.x) << k.entry;
    EXPECT_EQ(cell.y, k.y) << k.entry;
    EXPECT_EQ(cell.width, k.width) << k.entry;
  }
  // EntryAt is the inverse of CellOf, and y grows upwards: entry 1 covers x 205 to 314 and y 316
  // to 335, both ends included. The points checked lie on these edges and one pixel beyond.
  EXPECT_EQ(EntryAt(st, c, 205, 335), 1);
  EXPECT_EQ(EntryAt(st, c, 314, 156), 9);
  EXPECT_EQ(EntryAt(st, c, 315, 335), 10);
  EXPECT_EQ(EntryAt(st, c, 315, 336), 0) << "in the margin above the rows";
  EXPECT_EQ(EntryAt(st, c, 204, 300), 0) << "on the left scroll button";
  EXPECT_EQ(EntryAt(st, c, 300, 340), 0) << "above the first row";
  EXPECT_EQ(EntryAt(st, c, 300, 155), 0) << "below the last row";
  // Scrolled two columns on, the first visible column holds entries 19 to 27.
  st.controls[c].value = 2000 + 20;
  // The value 2020 holds both the scrolling, in thousands, and the chosen entry, in the rest. Two
  // columns of 9 rows put 18 entries out of view, so entry 19 takes the place of entry 1 and entry
  // 18 has no cell.
  EXPECT_EQ(CellOf(st, c, 19).x, 205);
  EXPECT_EQ(CellOf(st, c, 18).width, 0);
  EXPECT_EQ(EntryAt(st, c, 205, 335), 19);
  EXPECT_EQ(ChosenEntry(st.controls[c]), 20);
}

TEST(Selector, EntriesAreStoredAfterTheirLengths) {
  const std::string text = SelectorText({"Plex", "VEROX DC", "", "MacOS X"});
  // The explicit length is needed because the empty entry is stored as a zero byte, which would
  // end a plain literal: 5 + 9 + 1 + 8 = 23 bytes.
  EXPECT_EQ(text, std::string("\x04Plex\x08VEROX DC\x00\x07MacOS X", 23));
  EXPECT_EQ(SelectorEntries(text), (std::vector<std::string>{"Plex", "VEROX DC", "", "MacOS X"}));
  // The literal is split because B is a hexadecimal digit and would otherwise join the escape. The
  // length says 5 but 2 characters follow, and those 2 are returned.
  EXPECT_EQ(SelectorEntries("\x05"
                            "Bl"),
            std::vector<std::string>{"Bl"})
      << "a cut entry";
}

}  // namespace
}  // namespace verox
