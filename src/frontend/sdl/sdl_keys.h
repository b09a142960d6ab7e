#pragma once
// SDL key presses as DOS keys. Keys that type text (letters, digits, punctuation, the
// space bar, keypad digits with Num Lock) come as SDL text input instead and are left
// out here, so that no key reaches the keyboard buffer twice. Control and Alt
// combinations are keys, not text: Ctrl+A-Ctrl+Z give codes 1-26, Alt+A-Alt+Z give the
// letter's PC scan code as an extended key.

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace verox {

struct DosKey {
  bool extended = false;  // code 0 first, then `code` as the scan code
  uint8_t code = 0;
  bool operator==(const DosKey&) const = default;
};

std::optional<DosKey> DosKeyOf(const SDL_Keysym& key);

// Alt+Enter switches between the window and full screen; it is no DOS key.
bool IsFullScreenToggle(const SDL_Keysym& key);

}  // namespace verox
