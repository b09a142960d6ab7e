#include "settings/scramble.h"

#include <gtest/gtest.h>

#include "base/runtime_error.h"
#include "support/error_number.h"

namespace verox {
namespace {

TEST(Scramble, IsItsOwnInverse) {
  const struct {
    std::string text, key;
    uint8_t mask;
  } cases[] = {
      {"gast", "qXv7Rta", 92},
      {"", "m3Zp!dW9eQ", 163},
      {"Ein langes Passwort mit Blanks, \x81mlauten und \xFF", "m3Zp!dW9eQ", 0},
      {std::string(300, '\0'), "k", 255},
  };
  for (const auto& c : cases) {
    const std::string once = Scramble(c.text, c.key, c.mask);
    EXPECT_EQ(once.size(), c.text.size());
    EXPECT_EQ(Scramble(once, c.key, c.mask), c.text) << c.text;
  }
}

TEST(Scramble, RoundsThePositionOverTheKeyLengthHalvesToEven) {
  // Zero text, key and mask leave r alone in every output byte.
  const std::string r = Scramble(std::string(26, '\0'), std::string(10, '\0'), 0);
  for (int i = 1; i <= 26; ++i) {
    const int expected = i <= 5 ? 0 : i <= 14 ? 1 : i <= 25 ? 2 : 3;
    EXPECT_EQ(static_cast<uint8_t>(r[i - 1]), expected) << "position " << i;
  }
}

TEST(Scramble, CombinesTextKeyAndMask) {
  // Position 1, L = 2: r = 0 (one half goes to zero), key character 'A'.
  EXPECT_EQ(Scramble("a", "AB", 0x0F), std::string(1, static_cast<char>('a' ^ 'A' ^ 0x0F)));
  EXPECT_EQ(testing::ErrorNumberOf([] { Scramble("a", "", 0); }), kErrDivisionByZero);
}

}  // namespace
}  // namespace verox
