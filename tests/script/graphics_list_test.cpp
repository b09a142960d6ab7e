#include "script/graphics_list.h"

#include <gtest/gtest.h>

#include <functional>

#include "script/script_error.h"
#include "script/state_codec.h"

using namespace std::string_literals;

namespace verox {
namespace {

int FaultOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const ScriptFault& fault) {
    return fault.code;
  }
  return 0;
}

TEST(GraphicsList, RecordsHaveTheirFixedLayouts) {
  EXPECT_EQ(TextRecord("0123456789", 5, -5, -1, 252),
            "T\xF5"
            "0123456789  5 -5\x00\xFD"s);
  // Colour 255 is no character + 1: such a text keeps its colours as numbers.
  EXPECT_EQ(TextRecord("ab", 1, 2, 255, -1),
            "t\xFD"
            "ab  1  2255 -1"s);
  EXPECT_EQ(TextRecord("ab", 1, 2, 0, 255),
            "t\xFD"
            "ab  1  2  0255"s);
  EXPECT_EQ(PointRecord(5, 0, 15), "M  5  0 15");
  EXPECT_EQ(ShapeRecord('L', 0, 0, 500, -99, 4), "L  0  0500-99  4");
  const std::string picture = PictureRecord("A.PG2", 10, 20);
  EXPECT_EQ(picture,
            "P\x05"
            "A.PG2\x0B\x01\x15\x01"s);  // 267 and 277, low byte first
}

TEST(GraphicsList, ValuesARecordCannotHoldAreRefused) {
  EXPECT_EQ(FaultOf([] { PointRecord(1000, 0, 1); }), kErrValueOutOfRange);
  EXPECT_EQ(FaultOf([] { ShapeRecord('B', 0, -100, 0, 0, 1); }), kErrValueOutOfRange);
  EXPECT_EQ(FaultOf([] { TextRecord(std::string(256, 'a'), 0, 0, 0, 0); }), kErrValueOutOfRange);
  EXPECT_EQ(FaultOf([] { TextRecord("a", 0, 0, 256, 0); }), kErrValueOutOfRange);
  EXPECT_EQ(FaultOf([] { TextRecord("a", 0, 0, 0, -2); }), kErrValueOutOfRange);
  EXPECT_EQ(FaultOf([] { PictureRecord("A.PG2", 0, 1000); }), kErrValueOutOfRange);
  std::string list(kMaxTextLength, 'x');
  EXPECT_EQ(FaultOf([&] { AppendRecord(list, PointRecord(0, 0, 0)); }), kErrValueOutOfRange);
}

TEST(GraphicsList, ParsesWhatItWrites) {
  // Lengths and colours that are line ends or the escape in a byte survive the file.
  std::string list;
  for (const std::string& record :
       {TextRecord(std::string(245, 'a'), 1, 2, 9, 12), TextRecord("abcde", 3, 4, 25, 15),
        TextRecord("weiss", 5, 6, 255, 254), ShapeRecord('3', 0, 0, 10, 10, -1),
        PointRecord(-99, 999, 0), PictureRecord("C:\\X.PG2", -99, 246)}) {
    AppendRecord(list, record);
  }
  const std::string file = GraphicsFileText(list);
  EXPECT_EQ(file.find('\n'), file.size() - 1);
  const std::optional<std::string> back = GraphicsListOfFile(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, list);
  const auto records = ParseGraphicsList(*back);
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 6u);
  EXPECT_EQ((*records)[0].text.size(), 245u);
  EXPECT_EQ((*records)[0].colour, 9);
  EXPECT_EQ((*records)[0].colour2, 12);
  EXPECT_EQ((*records)[1].text, "abcde");
  EXPECT_EQ((*records)[2].letter, 'T');
  EXPECT_EQ((*records)[2].text, "weiss");
  EXPECT_EQ((*records)[2].x1, 5);
  EXPECT_EQ((*records)[2].colour, 255);
  EXPECT_EQ((*records)[2].colour2, 254);
  EXPECT_EQ((*records)[3].letter, '3');
  EXPECT_EQ((*records)[3].colour, -1);
  EXPECT_EQ((*records)[4].x1, -99);
  EXPECT_EQ((*records)[4].y1, 999);
  EXPECT_EQ((*records)[5].text, "C:\\X.PG2");
  EXPECT_EQ((*records)[5].y1, 246);
}

TEST(GraphicsList, ADamagedListParsesToNothing) {
  const std::string lists[] = {
      "Q",           // no such record
      "M  1  2",     // cut short
      "M  1 x2  3",  // not a number
      "T\xF0"
      "abc  1  2\x01\x01"s,  // the text is shorter than its length says
      "P\x05"
      "A.PG2\x0B"s,
      "t\xFE"
      "a  1  2256  0"s,  // a colour no palette has
  };
  for (const std::string& list : lists) EXPECT_FALSE(ParseGraphicsList(list)) << list;
  EXPECT_FALSE(GraphicsListOfFile("M  1  2  3\x10"));  // an escape at the end
  EXPECT_FALSE(
      GraphicsListOfFile("M  1  2\x10"
                         "A  3"));  // an escape of nothing
  EXPECT_FALSE(GraphicsListOfFile(std::string(40000, 'M')));
  EXPECT_EQ(GraphicsListOfFile("\r\n"), "");
}

}  // namespace
}  // namespace verox
