/*
 * Checks pixel, rectangle, row and bank drawing against the machine's video memory. Drawing
 * coordinates start at 1 in the bottom-left corner, while memory holds 640 bytes per line from the
 * top line down, so pixel (x, y) lies at offset (480 - y) * 640 + x - 1. The tests draw through
 * the shell and then read the result from that memory or through the fixture's Pixel.
 */
#include "screen/primitives.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/machine.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

using Primitives = testing::ShellTest;

TEST_F(Primitives, PutPixelDrawsOnlyInsideTheScreen) {
  PutPixel(shell, 640, 480, 7);
  EXPECT_EQ(machine.video().memory()[639], 7);  // top-right pixel
  PutPixel(shell, 1, 1, 9);
  EXPECT_EQ(machine.video().memory()[479 * 640], 9);  // bottom-left pixel
  // A copy is needed because memory() gives a view that would change along with the drawing below.
  const auto before =
      std::vector<uint8_t>(machine.video().memory().begin(), machine.video().memory().end());
  // The first four points lie one step beyond the left, right, bottom and top edge.
  for (auto [x, y] : {std::pair{0, 100}, {641, 100}, {100, 0}, {100, 481}, {-5, -5}})
    PutPixel(shell, x, y, 3);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), machine.video().memory().begin()));
}

TEST_F(Primitives, FillRectOfTheWholeScreenFillsExactlyTheScreen) {
  FillRect(shell, 1, 1, 640, 480, 5);
  const auto memory = machine.video().memory();
  EXPECT_TRUE(
      std::all_of(memory.begin(), memory.begin() + 307200, [](uint8_t b) { return b == 5; }));
  // The screen takes 640 * 480 = 307200 bytes; the video memory behind it must stay untouched.
  EXPECT_TRUE(std::all_of(memory.begin() + 307200, memory.end(), [](uint8_t b) { return b == 0; }));
}

TEST_F(Primitives, FillRectClipsAndDrawsNothingWhenCornersCross) {
  FillRect(shell, 10, 10, 9, 20, 4);
  FillRect(shell, 10, 20, 20, 19, 4);
  const auto memory = machine.video().memory();
  EXPECT_TRUE(std::all_of(memory.begin(), memory.end(), [](uint8_t b) { return b == 0; }));
  // Only x 1 to 3 and y 470 to 480 remain of this rectangle after clipping.
  FillRect(shell, -50, 470, 3, 600, 6);
  EXPECT_EQ(Pixel(1, 480), 6);
  EXPECT_EQ(Pixel(3, 470), 6);
  EXPECT_EQ(Pixel(4, 470), 0);
  EXPECT_EQ(Pixel(1, 469), 0);
}

TEST_F(Primitives, PutRowSkipsTransparentBytesOnlyWhenAsked) {
  FillRect(shell, 1, 100, 640, 100, 9);
  // '\x10' is colour 16, the byte that the last argument makes transparent.
  PutRow(shell, 10, 100, std::string(4, '\x10'), true);
  EXPECT_EQ(Pixel(10, 100), 9);
  PutRow(shell, 10, 100, std::string(4, '\x10'), false);
  EXPECT_EQ(Pixel(10, 100), 16);
  PutRow(shell, 638, 100, "\x01\x02\x03\x04", false);  // beyond x 640 is dropped
  EXPECT_EQ(Pixel(640, 100), 3);
  // Without clipping, the fourth byte would land at the start of the next memory line, which is
  // (1, 99).
  EXPECT_EQ(Pixel(1, 99), 0);
}

TEST_F(Primitives, GetRowAcrossABankBoundaryReadsBothBanksInOrder) {
  // Screen line 102 from the top (y 378) holds the end of bank 0 and the start of bank 1.
  auto memory = machine.video().memory();
  // The line starts at offset 65280, so its first 256 pixels are in bank 0 and x 257 onwards is in
  // bank 1.
  const std::size_t line = 102 * 640;
  // Counting modulo 251 makes bytes 256 apart differ, so an offset wrong by that much would show.
  for (int k = 0; k < 640; ++k) memory[line + k] = static_cast<uint8_t>(k % 251);
  // The last argument is the distance to the last pixel, so 639 reads 640 pixels.
  const std::string row = GetRow(shell, 1, 378, 639);
  ASSERT_EQ(row.size(), 640u);
  for (int k = 0; k < 640; ++k) ASSERT_EQ(static_cast<uint8_t>(row[k]), k % 251) << k;
  EXPECT_LT(line, 65536u);
  EXPECT_GT(line + 639, 65535u);
  EXPECT_EQ(GetPixel(shell, 0, 378), 0);
  const std::string edge = GetRow(shell, 639, 378, 2);  // the third pixel lies outside
  EXPECT_EQ(edge, (std::string{static_cast<char>(638 % 251), static_cast<char>(639 % 251), '\0'}));
}

TEST_F(Primitives, ClearScreenFillsAllBanksAndEndsOnBank4) {
  ClearScreen(shell, 250);
  const auto memory = machine.video().memory();
  EXPECT_TRUE(std::all_of(memory.begin(), memory.end(), [](uint8_t b) { return b == 250; }));
  // Bank 4 starts at offset 262144 and holds the lowest lines of the screen, so clearing has to
  // reach it.
  EXPECT_EQ(shell.state.display.currentBank, 4);
  EXPECT_EQ(machine.video().windowBank(), 4);
}

TEST_F(Primitives, SelectBankMovesTheVideoWindow) {
  SelectBank(shell, 2);
  EXPECT_EQ(machine.video().windowBank(), 2);
  EXPECT_EQ(shell.state.display.currentBank, 2);
  EXPECT_EQ(shell.state.bridge.registerBlock.ax, 0x004F);
  // The window's first byte is now the first byte of bank 2, at offset 131072.
  machine.video().window()[0] = 77;
  EXPECT_EQ(machine.video().memory()[2 * 65536], 77);
}

}  // namespace
}  // namespace verox
