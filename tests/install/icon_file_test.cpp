/*
 * Checks the icon files of the desktop from both sides. The writer is compared with exact bytes
 * and must refuse records that the layout cannot hold; the installed files of two users are then
 * decoded by a small reader and checked for consistent positions, targets and folder links.
 */
#include "install/icon_file.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/item_reader.h"
#include "install/installed_file.h"

namespace verox::testing {
namespace {

TEST(IconFile, PositionsAreRightAlignedInThreeCharacters) {
  const IconFileRecord icon{5, 17, "C:\\A.GSL", "C:\\I.PG2", "Hi", 3, "T  "};
  // Both paths are eight characters long, hence the \x08 before each. The literal is split after
  // it because C is a hex digit and would otherwise be read as part of the escape.
  EXPECT_EQ(IconFileText(icon), std::string("  5 17\x08"
                                            "C:\\A.GSL\x08"
                                            "C:\\I.PG2\x02Hi\x03T  \r\n"));
}

TEST(IconFile, RefusesWhatTheLayoutCannotHold) {
  const std::string tenCharacters = "Screenshot";
  const IconFileRecord bad[] = {
      {0, 17, "C:\\A.GSL", "C:\\I.PG2", "Hi", 0, "G  "},           // x 0 reads back as deleted
      {5, 1000, "C:\\A.GSL", "C:\\I.PG2", "Hi", 0, "G  "},         // y beyond three characters
      {5, 17, "C:\\A.GSL", "C:\\I.PG2", tenCharacters, 0, "G  "},  // length 10 = line feed
      {5, 17, "C:\\A.GSL", "C:\\I.PG2", "Hi", 13, "G  "},          // folder 13 = carriage return
      {5, 17, "C:\\A.GSL", "C:\\I.PG2", "Hi", 0, "G"},             // flags are three characters
  };
  for (const IconFileRecord& icon : bad) EXPECT_THROW(IconFileText(icon), std::invalid_argument);
}

// An icon file read back the way the shell reads it.
struct DecodedIcon {
  int x = 0, y = 0;
  std::string target, image, label;
  int folder = 0;
  char mode = 0;
};

// Positions take bytes 0 to 5, then three counted strings follow, the folder byte, three flag
// characters and the line end. In the first test's record the target's length is at 6, the image's
// at 15, the label's at 24, the folder at 27 and the line end at 31.
DecodedIcon Decode(const std::string& bytes) {
  DecodedIcon icon;
  icon.x = static_cast<int>(NumberValue(bytes.substr(0, 3)));
  icon.y = static_cast<int>(NumberValue(bytes.substr(3, 3)));
  std::size_t pos = 6;
  const auto counted = [&] {
    // Unsigned, so that a length above 127 does not turn negative.
    const auto length = static_cast<unsigned char>(bytes.at(pos));
    const std::string text = bytes.substr(pos + 1, length);
    pos += 1 + length;
    return text;
  };
  // Each call moves pos past one string, so these three must stay in file order.
  icon.target = counted();
  icon.image = counted();
  icon.label = counted();
  icon.folder = static_cast<unsigned char>(bytes.at(pos));
  icon.mode = bytes.at(pos + 1);
  EXPECT_EQ(bytes.substr(pos + 4), "\r\n") << "one line per icon file";
  return icon;
}

TEST(IconFile, TheStartingDesktopsDecode) {
  TempRoot root{true};
  for (const std::string user : {"U0", "U1"}) {
    SCOPED_TRACE(user);
    const std::string folder = "DATEN/USER/" + user + "/";
    const int count = static_cast<int>(NumberValue(Installed(root, folder + "dims.num")));
    ASSERT_GT(count, 0);
    std::vector<DecodedIcon> icons;
    for (int n = 1; n <= count; ++n) {
      icons.push_back(Decode(Installed(root, folder + "icon" + std::to_string(n) + ".pos")));
    }
    // Runs only after all icons are decoded, because an icon may lie in a folder with a higher
    // number.
    for (const DecodedIcon& icon : icons) {
      EXPECT_TRUE(icon.x > 0 && icon.x < 640 && icon.y > 0 && icon.y < 480) << icon.label;
      EXPECT_TRUE(icon.image.starts_with("C:\\VEROX\\DATEN\\ICONS\\")) << icon.image;
      EXPECT_TRUE(icon.mode == 'G' || icon.mode == 'T') << icon.label;
      EXPECT_FALSE(icon.label.empty());
      if (icon.folder != 0) {
        // Folder numbers start at 1 and 0 means none, so folder 3 is icons[2]; this check keeps
        // the index within the vector.
        ASSERT_LE(icon.folder, count);
        EXPECT_EQ(icons[icon.folder - 1].target, "Ordner") << icon.label << " lies in no folder";
      }
      // A target inside the user tree must belong to the same user, so U0's icons cannot point
      // into U1's folder.
      if (icon.target.starts_with("C:\\VEROX\\DATEN\\USER\\")) {
        EXPECT_TRUE(icon.target.starts_with("C:\\VEROX\\DATEN\\USER\\" + user + "\\"));
      }
    }
  }
}

}  // namespace
}  // namespace verox::testing
