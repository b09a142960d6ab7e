/*
 * Runs PG2CUR.EXE on pictures placed in a temporary installation and checks the cursor file it
 * writes into a user's folder. The user number comes from regis.sys, and without that file the
 * cursor of U0 is written. The cases cover a picture smaller than the cursor, a larger one, and
 * input that must leave the existing cursor alone.
 */
#include "companions/pg2cur.h"

#include <gtest/gtest.h>

#include "companions/companions.h"
#include "platform/machine.h"
#include "screen/test_pictures.h"
#include "support/temp_root.h"
#include "support/text_screen.h"

namespace verox {
namespace {

class Pg2Cur : public ::testing::Test {
 protected:
  Pg2Cur() { RegisterCompanions(machine.comspec()); }

  testing::TempRoot root{true};
  Machine machine{root.path(), Clock::Virtual()};
};

TEST_F(Pg2Cur, WritesTheTopLeft16x16BottomRowFirstIntoTheLoggedInUsersFolder) {
  root.Write("C/VEROX/regis.sys", " 1 \r\n");
  // 3 x 2: the top row 1 2 transparent, the bottom row 4 5 6; the rest is padding.
  root.Write("C/PIC.PG2", EncodePg2(testing::PictureFromRows({"12.", "456"})));
  EXPECT_EQ(machine.comspec().Run("C:\\VEROX\\PG2CUR.EXE C:\\PIC.PG2"), 0);
  // 256 pixels of 16 x 16 plus two closing zero bytes make 258. The fill value 0x10 is the
  // transparent pixel, so whatever the small picture does not cover is already right.
  std::string expected(258, '\x10');
  expected.replace(14 * 16, 3, "\x04\x05\x06");  // row 14 of the cursor: the picture's second line
  expected.replace(15 * 16, 3, std::string("\x01\x02\x10", 3));  // row 15, the top row
  expected[256] = expected[257] = '\0';
  EXPECT_EQ(root.Read("C/VEROX/DATEN/USER/U1/cursor.cur"), expected);
}

TEST_F(Pg2Cur, ALargerPictureGivesItsTopLeftCorner) {
  root.Write("C/BIG.PG2", EncodePg2(testing::PictureOf(40, 30, [](int column, int line) {
               return column < 16 && line < 16 ? (column + line) % 16 : 9;
             })));
  EXPECT_EQ(machine.comspec().Run("C:\\VEROX\\PG2CUR.EXE C:\\BIG.PG2"), 0);
  const std::string cursor = root.Read("C/VEROX/DATEN/USER/U0/cursor.cur");  // no regis.sys
  ASSERT_EQ(cursor.size(), 258u);
  for (int row = 0; row < 16; ++row) {
    for (int x = 0; x < 16; ++x) EXPECT_EQ(cursor[row * 16 + x], (x + 15 - row) % 16);
  }
}

TEST_F(Pg2Cur, ABadOrMissingPictureLeavesTheCursorAndSaysWhy) {
  const std::string before = root.Read("C/VEROX/DATEN/USER/U0/cursor.cur");
  root.Write("C/BAD.PG2", "PG2\x00\x10\x00\x10\x13");
  // The last name is a file that exists but holds a program instead of a picture.
  for (const char* picture : {"C:\\BAD.PG2", "C:\\NONE.PG2", "C:\\VEROX\\PG2CUR.EXE"}) {
    EXPECT_EQ(machine.comspec().Run(std::string("C:\\VEROX\\PG2CUR.EXE ") + picture), 1);
    const TextScreen& text = machine.video().text();
    EXPECT_NE(testing::TextRow(text, text.cursorRow() - 1).find("PG2CUR"), std::string::npos)
        << picture;
  }
  EXPECT_EQ(root.Read("C/VEROX/DATEN/USER/U0/cursor.cur"), before);
}

}  // namespace
}  // namespace verox
