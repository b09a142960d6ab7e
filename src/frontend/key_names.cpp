/*
 * Translates a key's name into a code and the keyboard call that takes it. The check of a script
 * and the key press share one lookup, which tries the named keys, then F1-F9, Ctrl and Alt, and
 * last a single character.
 */
#include "frontend/key_names.h"

#include <cctype>
#include <optional>
#include <string>

#include "base/text_case.h"
#include "platform/cp437.h"

namespace verox {
namespace {

struct Key {
  // True for a scan code that goes to PushExtended, false for a character code that goes to
  // PushCharacter.
  bool extended = false;
  uint8_t code = 0;
};

struct NamedKey {
  // Must be lower case, since the name sought is lowered before the comparison.
  const char* name;
  Key key;
};

constexpr NamedKey kNamedKeys[] = {
    {"esc", {false, keycode::kEsc}},
    {"tab", {false, keycode::kTab}},
    {"enter", {false, keycode::kEnter}},
    {"backspace", {false, keycode::kBackspace}},
    {"space", {false, ' '}},
    {"shift+tab", {true, scan::kShiftTab}},
    {"delete", {true, scan::kDelete}},
    {"insert", {true, scan::kInsert}},
    {"home", {true, scan::kHome}},
    {"end", {true, scan::kEnd}},
    {"pageup", {true, scan::kPageUp}},
    {"pagedown", {true, scan::kPageDown}},
    {"up", {true, scan::kUp}},
    {"down", {true, scan::kDown}},
    {"left", {true, scan::kLeft}},
    {"right", {true, scan::kRight}},
    {"f10", {true, scan::kF10}},
    {"f11", {true, scan::kF11}},
    {"f12", {true, scan::kF12}},
};

std::optional<Key> Lookup(std::string_view name) {
  const std::string lower = AsciiLowerCase(name);
  for (const NamedKey& named : kNamedKeys) {
    if (lower == named.name) return named.key;
  }
  // F1-F9 are one digit ("F01", "F1x" and "F99999999999" name no key).
  if (lower.size() == 2 && lower[0] == 'f' && lower[1] >= '1' && lower[1] <= '9') {
    // "F3" gives kF1 + 2, which relies on consecutive scan codes from F1 to F9.
    return Key{true, static_cast<uint8_t>(scan::kF1 + (lower[1] - '1'))};
  }
  if (lower.size() == 6 && lower.starts_with("ctrl+") &&
      std::isalpha(static_cast<unsigned char>(lower[5]))) {
    // Upper case again for Ctrl, so "Ctrl+c" and "Ctrl+C" are the same key.
    return Key{false, static_cast<uint8_t>(keycode::Ctrl(AsciiUpper(lower[5])))};
  }
  if (lower.size() == 5 && lower.starts_with("alt+")) {
    if (const auto code = AltScanCode(lower[4])) return Key{true, *code};
  }
  // Takes the name as written, not the lowered one, so "A" and "a" stay different. The length is
  // tested after conversion because "é" is two bytes in UTF-8 but one in CP437.
  const std::string cp437 = Utf8ToCp437(name);
  if (cp437.size() == 1) return Key{false, static_cast<uint8_t>(cp437[0])};
  return std::nullopt;
}

}  // namespace

bool IsKeyName(std::string_view name) {
  return Lookup(name).has_value();
}

bool PushNamedKey(Keyboard& keyboard, std::string_view name) {
  const auto key = Lookup(name);
  if (!key) return false;
  if (key->extended) {
    keyboard.PushExtended(key->code);
  } else {
    keyboard.PushCharacter(key->code);
  }
  return true;
}

}  // namespace verox
