/*
 * Checks that keys come back one per read in the order pushed, that a full buffer drops new ones,
 * and that Alt letters map to scan codes.
 */
#include "platform/keyboard.h"

#include <gtest/gtest.h>

namespace verox {
namespace {

TEST(Keyboard, GivesOneKeyPerReadAndNothingWhenEmpty) {
  Keyboard keyboard;
  EXPECT_EQ(keyboard.ReadKey(), "");
  keyboard.PushCharacter('a');
  keyboard.PushExtended(scan::kF11);
  keyboard.PushCharacter(22);  // Ctrl+V
  EXPECT_EQ(keyboard.ReadKey(), "a");
  // An extended key is a zero byte plus its code; the length keeps the zero.
  EXPECT_EQ(keyboard.ReadKey(), std::string("\0\x85", 2));
  EXPECT_EQ(keyboard.ReadKey(), "\x16");
  EXPECT_FALSE(keyboard.KeyWaiting());
}

TEST(Keyboard, AFullBufferDropsFurtherKeys) {
  Keyboard keyboard;
  // Of 20 keys the first 15 stay, A to O.
  for (int i = 0; i < 20; ++i) keyboard.PushCharacter(static_cast<uint8_t>('A' + i));
  std::string read;
  for (std::string key = keyboard.ReadKey(); !key.empty(); key = keyboard.ReadKey()) read += key;
  EXPECT_EQ(read, "ABCDEFGHIJKLMNO");
}

TEST(Keyboard, AltLettersHaveTheirScanCodes) {
  EXPECT_EQ(AltScanCode('q'), 16);
  EXPECT_EQ(AltScanCode('A'), 30);
  EXPECT_EQ(AltScanCode('m'), 50);
  EXPECT_FALSE(AltScanCode('1').has_value());
}

}  // namespace
}  // namespace verox
