/*
 * Queues typed keys as short texts, one byte for a character and two for an extended key, and
 * hands them out oldest first.
 */
#include "platform/keyboard.h"

#include <utility>

namespace verox {

std::optional<uint8_t> AltScanCode(char letter) {
  // Scan codes follow the keyboard rows: QWERTYUIOP, ASDFGHJKL, ZXCVBNM.
  static constexpr const char* kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  static constexpr uint8_t kFirst[] = {16, 30, 44};
  // Setting bit 5 folds capitals to small letters: 'S' becomes 's', found in row 1 at place 1, so
  // the code is 30 + 1 = 31.
  const char lower = static_cast<char>(letter | 0x20);
  for (int r = 0; r < 3; ++r) {
    for (int i = 0; kRows[r][i] != '\0'; ++i) {
      if (kRows[r][i] == lower) return static_cast<uint8_t>(kFirst[r] + i);
    }
  }
  return std::nullopt;
}

std::string Keyboard::ReadKey() {
  if (keys_.empty()) return {};
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void Keyboard::Push(std::string key) {
  if (keys_.size() < kCapacity) keys_.push_back(std::move(key));
}

void Keyboard::PushCharacter(uint8_t code) {
  Push(std::string(1, static_cast<char>(code)));
}

void Keyboard::PushExtended(uint8_t scanCode) {
  // The braces keep the leading zero byte, where a C string would end.
  Push(std::string{'\0', static_cast<char>(scanCode)});
}

}  // namespace verox
