/*
 * Drives the palette through its index and data ports, three data bytes to an entry, and compares
 * entries with expected colours. The last test reads a fresh palette that nothing has written to.
 */
#include "platform/dac.h"

#include <gtest/gtest.h>

namespace verox {
namespace {

TEST(Dac, WritesTriplesThroughThePortsAndMovesOn) {
  Dac dac;
  dac.Out(Dac::kWriteIndexPort, 250);
  for (uint8_t v : {1, 2, 3, 4, 5, 6}) dac.Out(Dac::kDataPort, v);
  EXPECT_EQ(dac.Entry(250), (Rgb6{1, 2, 3}));
  EXPECT_EQ(dac.Entry(251), (Rgb6{4, 5, 6}));
}

TEST(Dac, ReadIndexIsWriteIndexMinusOne) {
  Dac dac;
  dac.SetEntry(9, {10, 20, 30});
  // Writing 10 here makes reads start at entry 9, whose three components then come out in turn.
  dac.Out(Dac::kWriteIndexPort, 10);
  EXPECT_EQ(dac.In(Dac::kDataPort), 10);
  EXPECT_EQ(dac.In(Dac::kDataPort), 20);
  EXPECT_EQ(dac.In(Dac::kDataPort), 30);
}

TEST(Dac, KeepsSixBits) {
  Dac dac;
  dac.Out(Dac::kWriteIndexPort, 1);
  // The upper two bits are dropped, not clamped: 255 becomes 63, but 64 becomes 0.
  for (uint8_t v : {255, 64, 63}) dac.Out(Dac::kDataPort, v);
  EXPECT_EQ(dac.Entry(1), (Rgb6{63, 0, 63}));
}

TEST(Dac, StandardPaletteHasTheVgaColours) {
  const Dac dac;
  struct Case {
    int entry;
    Rgb6 colour;
  };
  // From 32 the hues run blue, magenta, red, yellow, green, cyan, four entries apart.
  const Case cases[] = {
      {0, {0, 0, 0}},    {7, {42, 42, 42}}, {8, {21, 21, 21}},   {15, {63, 63, 63}},
      {6, {42, 21, 0}},  {16, {0, 0, 0}},   {31, {63, 63, 63}},  {24, {28, 28, 28}},
      {32, {0, 0, 63}},  {36, {63, 0, 63}}, {40, {63, 0, 0}},    {44, {63, 63, 0}},
      {48, {0, 63, 0}},  {52, {0, 63, 63}}, {55, {0, 16, 63}},   {56, {31, 31, 63}},
      {104, {0, 0, 28}}, {176, {0, 0, 16}}, {247, {11, 12, 16}}, {248, {0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(dac.Entry(c.entry), c.colour) << "entry " << c.entry;
}

}  // namespace
}  // namespace verox
