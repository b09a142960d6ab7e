#include "frontend/browser_keys.h"

#include <cctype>
#include <string>
#include <utility>

#include "platform/cp437.h"

namespace verox {
namespace {

// The browser's names of keys that type nothing, and the names input scripts give them.
constexpr std::pair<std::string_view, std::string_view> kNamedKeys[] = {
    {"Enter", "Enter"},     {"Escape", "Esc"},     {"Backspace", "Backspace"},
    {"Delete", "Delete"},   {"Insert", "Insert"},  {"Home", "Home"},
    {"End", "End"},         {"PageUp", "PageUp"},  {"PageDown", "PageDown"},
    {"ArrowUp", "Up"},      {"ArrowDown", "Down"}, {"ArrowLeft", "Left"},
    {"ArrowRight", "Right"}};

bool IsFunctionKey(std::string_view key) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F' || key[1] == '0') return false;
  int number = 0;
  for (const char c : key.substr(1)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    number = number * 10 + (c - '0');
  }
  return number <= 12;
}

// Whether the UTF-8 text is a single character (one lead byte and its continuations).
bool IsOneCharacter(std::string_view text) {
  if (text.empty()) return false;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return false;
  }
  return true;
}

bool IsLetter(std::string_view text) {
  return text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0]));
}

}  // namespace

bool IsFullScreenToggle(const BrowserKey& key) {
  return key.key == "Enter" && key.alt && !key.ctrl && !key.meta;
}

std::optional<std::string> KeyNameOf(const BrowserKey& key) {
  if (key.meta || IsFullScreenToggle(key)) return std::nullopt;
  // Ctrl and Alt together are Alt Gr on some systems: it types characters.
  const bool ctrl = key.ctrl && !key.alt;
  const bool alt = key.alt && !key.ctrl;
  if (key.key == "Tab") return key.shift ? "Shift+Tab" : "Tab";
  if (IsFunctionKey(key.key)) return std::string(key.key);
  for (const auto& [browserName, name] : kNamedKeys) {
    if (key.key == browserName) return std::string(name);
  }
  if (!IsOneCharacter(key.key)) return std::nullopt;
  if (ctrl || alt) {
    if (!IsLetter(key.key)) return std::nullopt;
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(key.key[0])));
    return std::string(ctrl ? "Ctrl+" : "Alt+") + letter;
  }
  // A character without a code page 437 code comes back as '?'.
  const std::string cp437 = Utf8ToCp437(key.key);
  if (cp437.size() != 1 || (cp437 == "?" && key.key != "?")) return std::nullopt;
  return std::string(key.key);
}

}  // namespace verox
