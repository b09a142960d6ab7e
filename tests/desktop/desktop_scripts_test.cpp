// The desktop end to end: each input script of the desktop (tests/inputs/desktop_*.txt)
// played by the verox program on its headless front end as the guest, on a fresh
// installation; then the icon files it left and the screens it took.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "frontend/png_io.h"
#include "settings/icon_file.h"
#include "support/golden.h"
#include "support/script_run.h"

namespace verox {
namespace {

constexpr const char* kGuestFolder = "C/VEROX/DATEN/USER/U1/";

// Every test gets its own fixture and with it a new root, so icon files and pictures left by one
// script never reach another.
class DesktopScripts : public ::testing::Test {
 protected:
  void Play(const std::string& name) {
    const testing::ScriptOutcome run = testing::PlayInputScript(root, name);
    // A failed ASSERT leaves only this helper, not the test that called it; the checks after Play
    // still run.
    ASSERT_EQ(run.status, 0) << name << ": " << run.errors;
  }
  IconFileRecord Icon(int n) const {
    return ReadIconFile(root.Read(std::string(kGuestFolder) + "icon" + std::to_string(n) + ".pos"));
  }
  std::string Golden(const std::string& name) const {
    // The script has saved its screen as a PNG of this name in the root; an empty result means
    // that it matches the golden picture.
    return testing::CompareWithGolden(ReadPng(root.path() / (name + ".png")), name);
  }
  testing::TempRoot root{true};
};

// Rests on the exit status of the run alone; no file or picture is compared here.
TEST_F(DesktopScripts, ADoubleClickOnAFolderIconOpensItsWindow) {
  Play("desktop_folder_window");
}

TEST_F(DesktopScripts, DeleteInTheIconMenuEmptiesTheIconsFile) {
  Play("desktop_icon_menu_delete");
  EXPECT_EQ(Golden("desktop_icon_menu"), "");
  EXPECT_EQ(Icon(5).label, "Screenshots");
}

TEST_F(DesktopScripts, TheDesktopMenuMakesAFolderAndAssignPutsItOnTheGrid) {
  Play("desktop_new_folder_assign");
  EXPECT_EQ(Golden("desktop_menu"), "");
  const IconFileRecord folder = Icon(7);
  EXPECT_EQ(folder.target, "Ordner");
  EXPECT_EQ(folder.label, "Ornder");
  // The grid rounds down, not to the nearest step: 297 becomes 250, although 300 is nearer and is
  // itself on the grid, as icon 5 shows below.
  EXPECT_EQ(folder.x, 250);  // made at 297, 297
  EXPECT_EQ(folder.y, 250);
  EXPECT_EQ(Icon(5).x, 50);  // on the grid already
  EXPECT_EQ(Icon(5).y, 300);
}

TEST_F(DesktopScripts, CopyAndPasteMakeACopyOfTheIcon) {
  Play("desktop_copy_paste");
  const IconFileRecord original = Icon(6);
  const IconFileRecord copy = Icon(7);
  EXPECT_EQ(copy.target, original.target);
  EXPECT_EQ(copy.label, "Liesmich");
  EXPECT_EQ(copy.image, original.image);
  EXPECT_EQ(copy.x, 300);
  EXPECT_EQ(copy.y, 200);
  // The original must still be where it was, so pasting has not moved it.
  EXPECT_EQ(original.x, 50);
}

TEST_F(DesktopScripts, DeleteOnAFolderIconRemovesItsContentsToo) {
  Play("desktop_delete_folder");
  EXPECT_EQ(Icon(5).label, "Screenshots");
  EXPECT_EQ(Icon(6).label, "Liesmich");
}

TEST_F(DesktopScripts, AnIconIsDraggedIntoAFolderWindowAndOutAgain) {
  Play("desktop_drag_folder");
  EXPECT_EQ(Golden("desktop_drag_square"), "");
  const IconFileRecord moved = Icon(6);
  // Folder 0 is the desktop, where the icon ends after its way through the folder window.
  EXPECT_EQ(moved.folder, 0);
  // 376 and 126 are off the grid: a dropped icon stays where it is let go.
  EXPECT_EQ(moved.x, 376);
  EXPECT_EQ(moved.y, 126);
}

TEST_F(DesktopScripts, AQuickDragMovesTheIconTheButtonWentDownOn) {
  Play("desktop_quick_drag");
  const IconFileRecord liesmich = Icon(6);
  EXPECT_EQ(liesmich.x, 56);
  EXPECT_EQ(liesmich.y, 206);
  const IconFileRecord uhr = Icon(3);
  EXPECT_EQ(uhr.folder, 0) << "out of the folder window onto the desktop";
  EXPECT_EQ(uhr.x, 426);
  EXPECT_EQ(uhr.y, 126);
}

TEST_F(DesktopScripts, WindowsOpenWithTheirTitleStripOnTheScreenAndItsButtonsWork) {
  Play("desktop_windows_on_screen");
  EXPECT_EQ(Golden("desktop_windows_on_screen"), "");
}

TEST_F(DesktopScripts, EscDuringADragLeavesTheScreenAsItWas) {
  Play("desktop_drag_escape");
  // Both pictures come from the same run and are compared with each other, so no golden picture is
  // needed.
  const Frame before = ReadPng(root.path() / "desktop_escape_before.png");
  const Frame after = ReadPng(root.path() / "desktop_escape_after.png");
  EXPECT_TRUE(before.pixels == after.pixels);
  EXPECT_EQ(Icon(5).x, 50);
}

TEST_F(DesktopScripts, AMissingPictureIsReportedAndShownAsTheErrorPicture) {
  const std::string file = std::string(kGuestFolder) + "icon5.pos";
  IconFileRecord icon = Icon(5);
  icon.image = "C:\\VEROX\\DATEN\\ICONS\\GONE.PG2";
  // The file is changed before the program starts, so the shell meets the missing picture while it
  // loads the icon. The text read back afterwards must survive the run byte for byte.
  root.Write(file, IconFileText(icon));
  const std::string before = root.Read(file);
  Play("desktop_missing_picture");
  EXPECT_EQ(root.Read(file), before);
}

TEST_F(DesktopScripts, ADamagedIconFileIsReportedAndKept) {
  const std::string file = std::string(kGuestFolder) + "icon5.pos";
  // Only the first 20 bytes are kept, so the record breaks off early.
  const std::string damaged = root.Read(file).substr(0, 20);
  root.Write(file, damaged);
  Play("desktop_damaged_icon");
  EXPECT_EQ(root.Read(file), damaged);
  // The new link gets number 7, so the unreadable icon 5 is not taken for a free number.
  EXPECT_EQ(Icon(7).target, "New Link");
}

TEST_F(DesktopScripts, ADamagedMenuFileStillGivesTheIconMenu) {
  const std::string file = std::string(kGuestFolder) + "menue.men";
  // The bad line is added at the end, so the good entries before it are still there to be read.
  const std::string damaged = root.Read(file) + "TXT without its fields\r\n";
  root.Write(file, damaged);
  Play("desktop_damaged_menu");
  EXPECT_EQ(root.Read(file), damaged);
}

TEST_F(DesktopScripts, NMakesANewLinkAndDeleteRemovesIt) {
  Play("desktop_new_and_delete");
  // The new link was icon 7, the first number after those of the fresh installation.
  EXPECT_EQ(root.Read(std::string(kGuestFolder) + "icon7.pos"), "") << "an emptied file";
  EXPECT_EQ(Icon(6).label, "Liesmich");
}

TEST_F(DesktopScripts, AConfigurationOfGarbageIsReportedAndKept) {
  const std::string file = std::string(kGuestFolder) + "config.gcf";
  // The length is passed with the literal, so the string holds exactly these 23 bytes.
  const std::string garbage(
      "\xfa"
      "vb8\b\xa5\xeb]T\xa5Z0\xf5\x81\n8\xff\r\xeb`\xd2\xa9\x80",
      23);
  root.Write(file, garbage);
  Play("files_garbage_config");
  EXPECT_EQ(root.Read(file), garbage);
}

TEST_F(DesktopScripts, TheLastDriveIsTheLastOneMapped) {
  const testing::TempRoot documents;
  // Called directly because Play has no way to pass the option that maps a second drive.
  const testing::ScriptOutcome run =
      testing::PlayInputScript(root, "files_drive_list", "--drive D=" + documents.path().string());
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(root.Read("C/VEROX/DATEN/SYSTEM/LDRIVE"), "D\r\n");
}

TEST_F(DesktopScripts, AFolderOfMoreThan199FilesShowsTheFirstOfTheSortedNames) {
  for (int n = 1; n <= 254; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "F%03d.TXT", n);
    root.Write(std::string(kGuestFolder) + "MyFiles/" + name, "x");
  }
  // The host lists upper case before lower case: b.txt comes after every F.
  root.Write(std::string(kGuestFolder) + "MyFiles/b.txt", "x");
  // The search meets b.txt last, after 254 other names, yet it must come first in the list:
  // sorting has to happen before the cut at 199.
  Play("files_first_of_sorted");
  std::string listing;
  // The number in the list file's name is not known here, so the folder is searched by the name's
  // start and end. If nothing matches, the listing stays empty and both checks below fail.
  for (const auto& entry :
       std::filesystem::directory_iterator(root.path() / "C/VEROX/DATEN/TEMP")) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("Ob") && name.ends_with("F.TMP"))
      listing = root.Read("C/VEROX/DATEN/TEMP/" + name);
  }
  EXPECT_TRUE(listing.starts_with(" 199 B.TXT\r\nF001.TXT\r\n")) << listing.substr(0, 40);
  // B.TXT and F001 to F198 fill the 199 places. With 57 left out the folder counts 256 files: the
  // 255 written above and one that this test does not write. In the message, std::min keeps the
  // start of substr from wrapping below zero when the listing is shorter than 40 characters.
  EXPECT_TRUE(listing.ends_with("F198.TXT\r\n 57 more entries\r\n"))
      << listing.substr(listing.size() - std::min<std::size_t>(listing.size(), 40));
}

}  // namespace
}  // namespace verox
