#include "base/item_reader.h"

#include <gtest/gtest.h>

#include "support/error_number.h"

namespace verox {
namespace {

using testing::ErrorNumberOf;

TEST(ItemReader, ReadsTextsByTheItemRules) {
  ItemReader reader("  first , \"quoted, with comma\"  ,last   \r\nnext line\r\n\"open\r\n,\r\n");
  EXPECT_EQ(reader.ReadText(), "first");
  EXPECT_EQ(reader.ReadText(), "quoted, with comma");
  EXPECT_EQ(reader.ReadText(), "last");
  EXPECT_EQ(reader.ReadText(), "next line");
  EXPECT_EQ(reader.ReadText(), "open");  // a line end ends an unclosed quote
  EXPECT_EQ(reader.ReadText(), "");      // empty item before the comma
  EXPECT_EQ(reader.ReadText(), "");      // and the empty rest of the line
  EXPECT_TRUE(reader.AtEnd());
}

TEST(ItemReader, NumbersEndAtBlanksCommasAndLineEnds) {
  ItemReader reader(" 5 , -3.25\n 1 2\n7E2,x\n");
  EXPECT_EQ(reader.ReadNumber(), 5);
  EXPECT_EQ(reader.ReadNumber(), -3.25f);
  EXPECT_EQ(reader.ReadNumber(), 1);
  EXPECT_EQ(reader.ReadNumber(), 2);
  EXPECT_EQ(reader.ReadNumber(), 700);
  EXPECT_EQ(reader.ReadNumber(), 0);  // not a number
  EXPECT_TRUE(reader.AtEnd());
}

TEST(ItemReader, WholeLinesKeepTheirCommas) {
  ItemReader reader("a, b ,c\r\n\nlast");
  EXPECT_EQ(reader.ReadLine(), "a, b ,c");
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_EQ(reader.ReadLine(), "last");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(ItemReader, ReadingPastTheEndIsError62) {
  ItemReader empty("");
  EXPECT_EQ(ErrorNumberOf([&] { empty.ReadLine(); }), 62);
  EXPECT_EQ(ErrorNumberOf([&] { empty.ReadText(); }), 62);
  EXPECT_EQ(ErrorNumberOf([&] { empty.ReadNumber(); }), 62);
  ItemReader endMark("1\r\n\x1A\r\n");  // a DOS end-of-file mark ends the data
  EXPECT_EQ(endMark.ReadNumber(), 1);
  EXPECT_TRUE(endMark.AtEnd());
  EXPECT_EQ(ErrorNumberOf([&] { endMark.ReadText(); }), 62);
}

TEST(NumberValue, TakesTheLeadingNumber) {
  EXPECT_EQ(NumberValue("  42abc"), 42);
  EXPECT_EQ(NumberValue("-1.5D1"), -15);
  EXPECT_EQ(NumberValue("abc"), 0);
  EXPECT_EQ(NumberValue("."), 0);
}

}  // namespace
}  // namespace verox
