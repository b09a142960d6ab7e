#include "settings/scramble.h"

#include "base/rounding.h"
#include "base/runtime_error.h"

namespace verox {

std::string Scramble(std::string_view text, std::string_view key, uint8_t mask) {
  if (key.empty()) throw RuntimeError(kErrDivisionByZero, "empty scrambling key");
  const auto length = static_cast<int>(key.size());
  std::string out(text.size(), '\0');
  for (int i = 1; i <= static_cast<int>(text.size()); ++i) {
    const int r = Nearest(static_cast<double>(i) / length);
    const auto t = static_cast<uint8_t>(text[i - 1]);
    const auto k = static_cast<uint8_t>(key[(i - 1) % length]);
    // Past 255 * L characters r no longer fits a byte; names and passwords stay far below.
    out[i - 1] = static_cast<char>((r ^ mask ^ t ^ k) & 0xFF);
  }
  return out;
}

}  // namespace verox
