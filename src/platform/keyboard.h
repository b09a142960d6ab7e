#pragma once
// The keyboard buffer as DOS programs read it: one key per read, either one character
// (control keys give codes 1-26, Enter 13, Esc 27, Backspace 8, Tab 9) or, for an
// extended key, code 0 followed by its scan code (F1 = 59 ... F10 = 68, F11 = 133,
// F12 = 134, Home 71, Up 72, PgUp 73, Left 75, Right 77, End 79, Down 80, PgDn 81,
// Insert 82, Delete 83). Like the BIOS buffer it holds 15 keys; more are dropped.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace verox {

// The codes of the keys that give one character.
namespace keycode {
constexpr char kBackspace = 8;
constexpr char kTab = 9;
constexpr char kEnter = 13;
constexpr char kEsc = 27;
// Ctrl with a letter: the letter's place in the alphabet (Ctrl+A 1 ... Ctrl+Z 26).
constexpr char Ctrl(char letter) {
  return static_cast<char>(letter - 'A' + 1);
}
}  // namespace keycode

namespace scan {
constexpr uint8_t kF1 = 59;
constexpr uint8_t kF10 = 68;
constexpr uint8_t kF11 = 133;
constexpr uint8_t kF12 = 134;
constexpr uint8_t kHome = 71;
constexpr uint8_t kUp = 72;
constexpr uint8_t kPageUp = 73;
constexpr uint8_t kLeft = 75;
constexpr uint8_t kRight = 77;
constexpr uint8_t kEnd = 79;
constexpr uint8_t kDown = 80;
constexpr uint8_t kPageDown = 81;
constexpr uint8_t kInsert = 82;
constexpr uint8_t kDelete = 83;
constexpr uint8_t kShiftTab = 15;
// The function key Fn, n from 1 to 12.
constexpr uint8_t Function(int n) {
  return n == 11 ? kF11 : n == 12 ? kF12 : static_cast<uint8_t>(kF1 + n - 1);
}
}  // namespace scan

// A key as ReadKey gives it, for tables of keys: one character, or code 0 followed by the
// scan code of an extended key.
class KeyText {
 public:
  static constexpr KeyText Character(char code) { return KeyText(code, 0, 1); }
  static constexpr KeyText Extended(uint8_t scanCode) {
    return KeyText('\0', static_cast<char>(scanCode), 2);
  }
  constexpr std::string_view text() const { return {bytes_, size_}; }

 private:
  constexpr KeyText(char first, char second, std::size_t size)
      : bytes_{first, second}, size_(size) {}
  char bytes_[2];
  std::size_t size_;
};

// The scan code that Alt with a letter gives (as an extended key), if the letter is one.
std::optional<uint8_t> AltScanCode(char letter);

class Keyboard {
 public:
  static constexpr std::size_t kCapacity = 15;

  // The next key, or an empty text when none is waiting.
  std::string ReadKey();
  bool KeyWaiting() const { return !keys_.empty(); }

  void PushCharacter(uint8_t code);
  void PushExtended(uint8_t scanCode);
  void Clear() { keys_.clear(); }

 private:
  void Push(std::string key);
  std::deque<std::string> keys_;
};

}  // namespace verox
