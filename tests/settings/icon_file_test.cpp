/*
 * Checks the one-line record that holds a desktop icon, written by IconFileText and read by
 * ReadIconFile. The record is x and y in three characters each, then target, image and label, each
 * behind a byte with its length, then a byte for the folder, three flag characters and CR LF.
 * Reading is not the exact reverse of writing: it normalises some fields and turns certain
 * positions into the mark of a deleted icon. The last test reads the icons the installation gives
 * users U0 and U1.
 */
#include "settings/icon_file.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/item_reader.h"
#include "base/runtime_error.h"
#include "install/installed_file.h"
#include "support/error_number.h"

namespace verox::testing {
namespace {

TEST(IconFile, PositionsAreRightAlignedInThreeCharacters) {
  const IconFileRecord icon{5, 17, "C:\\A.GSL", "C:\\I.PG2", "Hi", 3, "T  "};
  // The literal is split after \x08 because a hex escape takes in the hex digits that follow, and
  // the C of the path is one.
  EXPECT_EQ(IconFileText(icon), std::string("  5 17\x08"
                                            "C:\\A.GSL\x08"
                                            "C:\\I.PG2\x02Hi\x03T  \r\n"));
}

// Each record breaks a single limit and is otherwise valid, so the exception can come from that
// field alone. Nothing is shortened to fit.
TEST(IconFile, RefusesWhatTheLayoutCannotHold) {
  const std::string tooLong(256, 'x');
  const IconFileRecord bad[] = {
      {-100, 17, "C:\\A.GSL", "C:\\I.PG2", "Hi", 0, "G  "},  // a deleted icon is not saved
      {5, 1000, "C:\\A.GSL", "C:\\I.PG2", "Hi", 0, "G  "},   // y beyond three characters
      {5, 17, tooLong, "C:\\I.PG2", "Hi", 0, "G  "},         // a length above 255
      {5, 17, "C:\\A.GSL", "C:\\I.PG2", "Hi", 256, "G  "},   // a folder above 255
      {5, 17, "C:\\A.GSL", "C:\\I.PG2", "Hi", 0, "G"},       // flags are three characters
  };
  for (const IconFileRecord& icon : bad) EXPECT_THROW(IconFileText(icon), std::invalid_argument);
}

TEST(IconFile, ReadsBackAsTheShellKeepsIcons) {
  const IconFileRecord icon{5, 17, "C:\\A.GSL", "c:\\pics\\i.pg2", "Hi", 3, "TXY"};
  const IconFileRecord back = ReadIconFile(IconFileText(icon));
  EXPECT_EQ(back.x, 5);
  EXPECT_EQ(back.y, 17);
  EXPECT_EQ(back.target, "C:\\A.GSL");
  EXPECT_EQ(back.image, "C:\\PICS\\I.PG2");  // upper-cased when read
  EXPECT_EQ(back.label, "Hi");
  EXPECT_EQ(back.folder, 3);
  EXPECT_EQ(back.flags, "T  ");  // the second and third flag characters are lost
}

TEST(IconFile, PositionZeroAndEmptyFilesAreDeletedIcons) {
  const IconFileRecord atZero{0, 40, "C:\\A.GSL", "", "", 0, "G  "};
  EXPECT_EQ(ReadIconFile(IconFileText(atZero)).x, kDeletedIconPosition);
  EXPECT_EQ(ReadIconFile(IconFileText(atZero)).y, 40);
  // An empty text is no error, unlike one that breaks off inside the record.
  const IconFileRecord empty = ReadIconFile("");
  EXPECT_EQ(empty.x, kDeletedIconPosition);
  EXPECT_EQ(empty.y, kDeletedIconPosition);
  const IconFileRecord tenLong{10, 10, "C:\\A.GSL\\", "", "", 0, "G  "};  // length 10 = LF
  EXPECT_EQ(ReadIconFile(IconFileText(tenLong)).target, "C:\\A.GSL\\");
}

TEST(IconFile, ACutShortFileIsReadPastItsEnd) {
  const std::string text = IconFileText({5, 17, "C:\\A.GSL", "I.PG2", "Hi", 0, "G  "});
  // The cuts fall inside x, right after the target's length byte, and before the folder byte:
  // folder, three flags and CR LF are the last six bytes.
  for (std::size_t length : {std::size_t{2}, std::size_t{7}, text.size() - 6}) {
    EXPECT_EQ(ErrorNumberOf([&] { ReadIconFile(text.substr(0, length)); }), 62) << length;
  }
}

TEST(IconFile, APositionBeyondTheIntegerRangeIsAnOverflow) {
  // Dropping the six position characters leaves the record from the target's length on. The
  // replacements are six characters long as well, so the rest keeps its offset; the overflow is in
  // x, then in y, then in x with a D exponent.
  const std::string rest = IconFileText({5, 17, "C:\\A.GSL", "I.PG2", "Hi", 0, "G  "}).substr(6);
  for (const char* positions : {"9E9 17", "  59E9", "9D9 17"}) {
    EXPECT_EQ(ErrorNumberOf([&] { ReadIconFile(positions + rest); }), kErrOverflow) << positions;
  }
}

TEST(IconFile, TheStartingDesktopsDecode) {
  TempRoot root{true};
  for (const std::string user : {"U0", "U1"}) {
    SCOPED_TRACE(user);
    const std::string folder = "DATEN/USER/" + user + "/";
    const int count = static_cast<int>(NumberValue(Installed(root, folder + "dims.num")));
    ASSERT_GT(count, 0);
    std::vector<IconFileRecord> icons;
    for (int n = 1; n <= count; ++n) {
      const std::string file = Installed(root, folder + "icon" + std::to_string(n) + ".pos");
      EXPECT_TRUE(file.ends_with("\r\n")) << "one line per icon file";
      icons.push_back(ReadIconFile(file));
    }
    // A second pass, because an icon can name a folder with a higher number than its own.
    for (const IconFileRecord& icon : icons) {
      EXPECT_TRUE(icon.x > 0 && icon.x < 640 && icon.y > 0 && icon.y < 480) << icon.label;
      EXPECT_TRUE(icon.image.starts_with("C:\\VEROX\\DATEN\\ICONS\\")) << icon.image;
      EXPECT_TRUE(icon.flags[0] == 'G' || icon.flags[0] == 'T') << icon.label;
      EXPECT_FALSE(icon.label.empty());
      if (icon.folder != 0) {
        ASSERT_LE(icon.folder, count);
        // Icon numbers start at 1 and the vector at 0. The target "Ordner" is what marks an icon
        // as a folder.
        EXPECT_EQ(icons[icon.folder - 1].target, "Ordner") << icon.label << " lies in no folder";
      }
      if (icon.target.starts_with("C:\\VEROX\\DATEN\\USER\\")) {
        EXPECT_TRUE(icon.target.starts_with("C:\\VEROX\\DATEN\\USER\\" + user + "\\"));
      }
    }
  }
}

}  // namespace
}  // namespace verox::testing
