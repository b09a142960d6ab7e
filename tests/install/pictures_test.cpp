/*
 * Checks the PG2 pictures installed below DATEN/ICONS: that the named ones exist, that they
 * decode, and that their sizes fit their folder. InstalledPicture finds a single picture by name
 * for the first test. The second test walks the whole tree instead, so that pictures no list names
 * are checked as well. Both decode the bytes that Installed reads.
 */
#include "install/pictures.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "install/installed_file.h"
#include "screen/pg2.h"
#include "support/temp_root.h"

namespace verox::testing {
namespace {

namespace fs = std::filesystem;

// The picture of a file below C:\VEROX\DATEN\ICONS, found as the shell finds it: by its
// name in any letter case.
Pg2Picture InstalledPicture(const TempRoot& root, const std::string& folder,
                            const std::string& name) {
  // The folder is joined on as text, so it is either empty or begins with a slash, as "/SYSTEM"
  // does.
  const fs::path icons = root.C("VEROX/DATEN/ICONS" + folder);
  for (const auto& entry : fs::directory_iterator(icons)) {
    std::string file = entry.path().filename().string();
    // Only the name on the host is raised to capitals, so callers must pass theirs in capitals.
    // The cast matters because toupper is undefined for negative values other than EOF.
    for (char& c : file) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (file != name) continue;
    const Pg2Decoded decoded =
        DecodePg2(Installed(root, "DATEN/ICONS" + folder + "/" + entry.path().filename().string()));
    EXPECT_EQ(decoded.error, "") << name;
    return decoded.picture;
  }
  // This failure does not end the test; the caller goes on with an empty picture.
  ADD_FAILURE() << folder << "/" << name << " is not installed";
  return {};
}

TEST(Pictures, EveryIconTheShellAndTheDesktopNameIsThere25x25) {
  TempRoot root{true};
  const struct {
    const char* folder;
    std::vector<const char*> names;
  } icons[] = {
      {"", {"FEHLER.PG2", "ORDNER.PG2", "VEROXDC.PG2", "SCRIPT.PG2", "PROGRAMM.PG2", "TEXT.PG2"}},
      {"/SYSTEM",
       {"FARBEN.PG2", "BENUTZER.PG2", "MAUS.PG2", "BILDMEN.PG2", "HELLIGK.PG2", "FENSTER.PG2",
        "SCHRIFT.PG2", "SCHEMA.PG2", "PASSW.PG2", "OPT.PG2", "SCHONER.PG2", "SOFTW.PG2"}},
  };
  for (const auto& [folder, names] : icons) {
    for (const char* name : names) {
      const Pg2Picture picture = InstalledPicture(root, folder, name);
      EXPECT_EQ(picture.width, 25) << name;
      EXPECT_EQ(picture.height, 25) << name;
    }
  }
  EXPECT_EQ(InstalledPicture(root, "/CURSORS", "3D.PG2").width, 16);
}

TEST(Pictures, AllDecodeIconsAre25x25CursorsAre16x16AndWallpapersTileBothWays) {
  TempRoot root{true};
  int icons = 0, smallTiles = 0, largeTiles = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root.C("VEROX/DATEN/ICONS"))) {
    if (!entry.is_regular_file()) continue;
    const std::string folder = entry.path().parent_path().filename().string();
    // Installed puts VEROX in front itself, so the path is made relative to that folder.
    const Pg2Decoded decoded =
        DecodePg2(Installed(root, fs::relative(entry.path(), root.C("VEROX")).string()));
    ASSERT_EQ(decoded.error, "") << entry.path();
    const Pg2Picture& p = decoded.picture;
    if (folder == "CURSORS") {
      // Width and height in one number, 16 * 100 + 16 = 1616, so that a failure prints both.
      EXPECT_EQ(p.width * 100 + p.height, 1616) << entry.path();
    } else if (folder == "WALLPAPE") {
      // Wallpapers have no fixed size; one of exactly 50 lines still counts as small.
      ++(p.height <= 50 ? smallTiles : largeTiles);
    } else {
      EXPECT_EQ(p.width * 100 + p.height, 2525) << entry.path();
      ++icons;
    }
  }
  // The lower bounds keep a walk over an empty or half-filled tree from passing.
  EXPECT_GE(icons, 24);
  EXPECT_GE(smallTiles, 2);
  EXPECT_GE(largeTiles, 2);
}

}  // namespace
}  // namespace verox::testing
