#pragma once
// The keys of a browser's keyboard events (KeyboardEvent.key with its modifiers) as DOS
// keys. Named keys (Enter, Escape, Tab, the arrows, F1-F12 ...) and keys that type one
// character in the layout the browser uses (Alt Gr included) reach the keyboard buffer;
// Ctrl+A-Ctrl+Z give codes 1-26 and Alt+A-Alt+Z the letter's scan code, as on a PC. The
// rest (a modifier alone, dead keys, Ctrl or Alt with anything but a letter, the Meta
// key's combinations, characters code page 437 lacks) is left to the browser.

#include <optional>
#include <string>
#include <string_view>

namespace verox {

struct BrowserKey {
  std::string_view key;  // KeyboardEvent.key, UTF-8
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
  bool meta = false;
};

// The key's name as input scripts write it (key_names.h: "Enter", "Ctrl+a", "F1", or the
// character typed, UTF-8); nothing when it is none of the shell's keys.
std::optional<std::string> KeyNameOf(const BrowserKey& key);

// Alt+Enter switches full screen on and off; it is no DOS key.
bool IsFullScreenToggle(const BrowserKey& key);

}  // namespace verox
