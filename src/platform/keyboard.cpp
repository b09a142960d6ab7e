#include "platform/keyboard.h"

#include <utility>

namespace verox {

std::string Keyboard::ReadKey() {
  if (keys_.empty()) return {};
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void Keyboard::Push(std::string key) {
  if (keys_.size() < kCapacity) keys_.push_back(std::move(key));
}

void Keyboard::PushCharacter(uint8_t code) { Push(std::string(1, static_cast<char>(code))); }

void Keyboard::PushExtended(uint8_t scanCode) {
  Push(std::string{'\0', static_cast<char>(scanCode)});
}

}  // namespace verox
