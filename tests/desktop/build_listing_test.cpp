// Folder listings through the DOS folder search into a list control's two files.

#include "desktop/build_listing.h"

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "screen/list_file.h"
#include "screen/machine_code.h"
#include "support/error_number.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

using testing::ErrorNumberOf;

// The tests list into the files of control 4, the last argument of BuildListing, and read them
// back through Folders() and Files(). Both read the disk anew at each call, so they show the
// latest listing.
class BuildListingTest : public testing::ShellTest {
 protected:
  BuildListingTest() { LoadDosRoutine(shell); }
  ListFile Folders() const {
    return ReadListFile(machine.fs(), ListFilePath(4, ListPart::Folders));
  }
  ListFile Files() const { return ReadListFile(machine.fs(), ListFilePath(4, ListPart::Files)); }
};

// Ten files and three folders are written, but ".hidden" turns up nowhere in the result, which
// leaves nine files.
TEST_F(BuildListingTest, FoldersAndFilesAreSortedByTheirDosNames) {
  for (const char* name :
       {"b.txt", "A.TXT", "a.txt", "_UNDER.TXT", "Zebra", "README.TXT", "readme text.txt", "README",
        "\xe6\x97\xa5\xe6\x9c\xac.txt", ".hidden", "Sub/x", "alpha/x", "Z/x"}) {
    root.Write(std::string("C/SORT/") + name, "x");
  }
  // The result counts both lists together: 3 folders and 9 files make 12.
  EXPECT_EQ(BuildListing(shell, "C:\\SORT", kAllFiles, kSortBoth, 4), 12);
  // Folders first in their own file; case twins and names DOS cannot hold get aliases;
  // codes decide: "_" (95) after the letters, "~" (126) after ".", a shorter name first.
  EXPECT_EQ(Folders().entries, (std::vector<std::string>{"ALPHA", "SUB", "Z"}));
  EXPECT_EQ(Files().entries,
            (std::vector<std::string>{"A.TXT", "A~1.TXT", "B.TXT", "README", "README.TXT",
                                      "README~1.TXT", "ZEBRA", "_UNDER.TXT", "_~1.TXT"}));
  EXPECT_FALSE(Files().damaged);
  // On disk the count stands first between two spaces, and each name ends with CR LF.
  EXPECT_EQ(machine.fs().ReadAll(ListFilePath(4, ListPart::Folders)), " 3 ALPHA\r\nSUB\r\nZ\r\n");
}

// The filter is held against the DOS name, not the host's: "old.gsl.bak" contains ".gsl" on the
// host and is still dropped, while "clock.gslx" passes as CLOCK~1.GSL. GSLFILE.TXT fails because
// the dot belongs to the filter.
TEST_F(BuildListingTest, AFilterKeepsTheFilesWhoseNameHoldsItInAnyCase) {
  for (const char* name :
       {"calc.gsl", "clock.gslx", "old.gsl.bak", "GSLFILE.TXT", "README.TXT", "scripts/x"}) {
    root.Write(std::string("C/GSL/") + name, "x");
  }
  // Two matching files and the unfiltered folder make 3; without a filter the five files and the
  // folder make 6.
  EXPECT_EQ(BuildListing(shell, "C:\\GSL", ".gsl", kSortBoth, 4), 3);
  EXPECT_EQ(Files().entries, (std::vector<std::string>{"CALC.GSL", "CLOCK~1.GSL"}));
  EXPECT_EQ(Folders().entries, std::vector<std::string>{"SCRIPTS"}) << "folders are not filtered";
  EXPECT_EQ(BuildListing(shell, "C:\\GSL", kAllFiles, kSortBoth, 4), 6);
}

TEST_F(BuildListingTest, SortModesSortOnlyTheFilesTheyName) {
  // The search finds the host names in their order, upper case before lower case: B.TXT
  // before a.txt, Y before x.
  for (const char* name : {"B.TXT", "a.txt", "Y/x", "x/x"})
    root.Write(std::string("C/M/") + name, "x");
  const std::vector<std::string> files = {"A.TXT", "B.TXT"};
  const std::vector<std::string> folders = {"X", "Y"};
  // Each call rewrites both files of control 4, so one folder serves all three modes. The list
  // that a mode does not name stays in search order: here Y before X.
  BuildListing(shell, "C:\\M", kAllFiles, kSortFiles, 4);
  EXPECT_EQ(Files().entries, files);
  EXPECT_EQ(Folders().entries, (std::vector<std::string>{"Y", "X"}));
  BuildListing(shell, "C:\\M", kAllFiles, kSortFolders, 4);
  EXPECT_EQ(Files().entries, (std::vector<std::string>{"B.TXT", "A.TXT"}));
  EXPECT_EQ(Folders().entries, folders);
  BuildListing(shell, "C:\\M", kAllFiles, kSortBoth, 4);
  EXPECT_EQ(Files().entries, files);
  EXPECT_EQ(Folders().entries, folders);
}

// The limit of 199 cuts what is stored, not what is counted: the result is still 250, and 250 -
// 199 = 51 goes into the closing line of the file.
TEST_F(BuildListingTest, AFolderOf250FilesKeeps199AndSaysHowManyMore) {
  // The files are made from F250 down to F001, the reverse of the order expected below.
  for (int n = 250; n >= 1; --n) {
    char name[16];
    std::snprintf(name, sizeof name, "C/BIG/F%03d.TXT", n);
    root.Write(name, "x");
  }
  EXPECT_EQ(BuildListing(shell, "C:\\BIG", kAllFiles, kSortBoth, 4), 250);
  const ListFile files = Files();
  ASSERT_EQ(files.entries.size(), 199u);
  EXPECT_EQ(files.entries.front(), "F001.TXT");
  EXPECT_EQ(files.entries.back(), "F199.TXT");
  EXPECT_EQ(files.leftOut, 51);
  EXPECT_TRUE(machine.fs()
                  .ReadAll(ListFilePath(4, ListPart::Files))
                  .ends_with("F199.TXT\r\n 51 more entries\r\n"));
}

TEST_F(BuildListingTest, TheDrivesAreThoseUpToTheLastDriveThatTheMachineHas) {
  root.Write("D/x", "x");
  root.Write("A/x", "x");
  root.Write("B/x", "x");
  root.Write("C/VEROX/DATEN/SYSTEM/LDRIVE", "E\r\n");
  // A lone backslash lists the drives. They go into the folders' file and are not counted in the
  // result, which is 0 although three are found.
  EXPECT_EQ(BuildListing(shell, "\\", kAllFiles, kSortBoth, 4), 0);
  // E is within the limit but has no folder under the root, so it is skipped. B has one and is
  // left out all the same.
  EXPECT_EQ(Folders().entries, (std::vector<std::string>{"A:", "C:", "D:"}));
  EXPECT_EQ(machine.fs().ReadAll(ListFilePath(4, ListPart::Files)), " 0 ");
  // A lower case letter is accepted as the limit. D still exists, but now lies beyond it.
  root.Write("C/VEROX/DATEN/SYSTEM/LDRIVE", "c\r\n");
  BuildListing(shell, "\\", kAllFiles, kSortBoth, 4);
  EXPECT_EQ(Folders().entries, (std::vector<std::string>{"A:", "C:"}));
}

TEST_F(BuildListingTest, LdriveNamesTheLastDriveMapped) {
  WriteLastDrive(shell);
  EXPECT_EQ(root.Read("C/VEROX/DATEN/SYSTEM/LDRIVE"), "C\r\n");
  testing::TempRoot documents;
  // D and E stay unmapped, so the highest mapped letter counts and a gap before it does not
  // matter.
  machine.fs().MapDrive('F', documents.path());
  WriteLastDrive(shell);
  EXPECT_EQ(root.Read("C/VEROX/DATEN/SYSTEM/LDRIVE"), "F\r\n");
}

TEST_F(BuildListingTest, WhatCannotBeListedLeavesEmptyListsAndItsError) {
  root.Write("C/OLD/x.txt", "x");
  // This listing succeeds first, so that the control's files hold a name which the failed one has
  // to clear.
  BuildListing(shell, "C:\\OLD", kAllFiles, kSortBoth, 4);
  EXPECT_EQ(ErrorNumberOf([&] { BuildListing(shell, "C:\\NOWHERE", kAllFiles, kSortBoth, 4); }),
            53);
  EXPECT_TRUE(Files().entries.empty()) << "nothing of the folder listed before";
  EXPECT_FALSE(Files().damaged);
  // A name with "|" gives the same error number as a folder that does not exist.
  EXPECT_EQ(ErrorNumberOf([&] { BuildListing(shell, "C:\\A|B", kAllFiles, kSortBoth, 4); }), 53);
  machine.fs().Delete("C:\\VEROX\\DATEN\\SYSTEM\\LDRIVE");
  EXPECT_EQ(ErrorNumberOf([&] { BuildListing(shell, "\\", kAllFiles, kSortBoth, 4); }), 53);
  EXPECT_TRUE(Folders().entries.empty());
  // An LDRIVE that exists but is empty is told apart from a missing one: 62 instead of 53.
  root.Write("C/VEROX/DATEN/SYSTEM/LDRIVE", "");
  EXPECT_EQ(ErrorNumberOf([&] { BuildListing(shell, "\\", kAllFiles, kSortBoth, 4); }), 62);
}

}  // namespace
}  // namespace verox
