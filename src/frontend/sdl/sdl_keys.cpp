/*
 * Turns an SDL key press into the DOS key it stands for, or into nothing when it belongs to text
 * input, is the full-screen toggle or has no DOS key here. The answer depends on the key symbol
 * and its modifiers alone; no state is kept. The tests run in order: toggle, letters, function
 * keys, fixed keys, cursor keys and last the keypad.
 */
#include "frontend/sdl/sdl_keys.h"

#include <array>

#include "platform/keyboard.h"

namespace verox {
namespace {

// Alt Gr reaches SDL as Right Alt with Ctrl (Windows) or as the Mode key (X11); it types
// characters and makes no combinations.
bool Ctrl(uint16_t mod) {
  // KMOD_CTRL and KMOD_ALT each cover the left and the right key. With both held, neither Ctrl()
  // nor Alt() is true.
  return (mod & KMOD_CTRL) && !(mod & KMOD_ALT);
}
bool Alt(uint16_t mod) {
  return (mod & KMOD_ALT) && !(mod & (KMOD_CTRL | KMOD_MODE));
}

DosKey Character(uint8_t code) {
  return {false, code};
}
DosKey Extended(uint8_t scanCode) {
  return {true, scanCode};
}

std::optional<DosKey> CursorKey(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_HOME:
      return Extended(scan::kHome);
    case SDLK_UP:
      return Extended(scan::kUp);
    case SDLK_PAGEUP:
      return Extended(scan::kPageUp);
    case SDLK_LEFT:
      return Extended(scan::kLeft);
    case SDLK_RIGHT:
      return Extended(scan::kRight);
    case SDLK_END:
      return Extended(scan::kEnd);
    case SDLK_DOWN:
      return Extended(scan::kDown);
    case SDLK_PAGEDOWN:
      return Extended(scan::kPageDown);
    case SDLK_INSERT:
      return Extended(scan::kInsert);
    case SDLK_DELETE:
      return Extended(scan::kDelete);
    default:
      return std::nullopt;
  }
}

// Without Num Lock the keypad is a second set of cursor keys.
std::optional<DosKey> KeypadCursorKey(SDL_Keycode sym) {
  // Keypad 5 has no case, so it gives no key.
  switch (sym) {
    case SDLK_KP_7:
      return CursorKey(SDLK_HOME);
    case SDLK_KP_8:
      return CursorKey(SDLK_UP);
    case SDLK_KP_9:
      return CursorKey(SDLK_PAGEUP);
    case SDLK_KP_4:
      return CursorKey(SDLK_LEFT);
    case SDLK_KP_6:
      return CursorKey(SDLK_RIGHT);
    case SDLK_KP_1:
      return CursorKey(SDLK_END);
    case SDLK_KP_2:
      return CursorKey(SDLK_DOWN);
    case SDLK_KP_3:
      return CursorKey(SDLK_PAGEDOWN);
    case SDLK_KP_0:
      return CursorKey(SDLK_INSERT);
    case SDLK_KP_PERIOD:
      return CursorKey(SDLK_DELETE);
    default:
      return std::nullopt;
  }
}

}  // namespace

bool IsFullScreenToggle(const SDL_Keysym& key) {
  return (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && Alt(key.mod);
}

std::optional<DosKey> DosKeyOf(const SDL_Keysym& key) {
  // Comes first, or the switch below would turn Alt+Enter into character 13.
  if (IsFullScreenToggle(key)) return std::nullopt;
  const SDL_Keycode sym = key.sym;
  if (sym >= SDLK_a && sym <= SDLK_z) {
    const int letter = sym - SDLK_a;
    // Ctrl+C: letter is 2, the code 3.
    if (Ctrl(key.mod)) return Character(static_cast<uint8_t>(letter + 1));
    // The dereference relies on AltScanCode having an answer for each letter from a to z.
    if (Alt(key.mod)) return Extended(*AltScanCode(static_cast<char>('a' + letter)));
    return std::nullopt;
  }
  // Both ranges must be consecutive: F3 gives kF1 + 2. F11 and F12 have scan codes of their own,
  // below.
  if (sym >= SDLK_F1 && sym <= SDLK_F10)
    return Extended(static_cast<uint8_t>(scan::kF1 + (sym - SDLK_F1)));
  switch (sym) {
    case SDLK_F11:
      return Extended(scan::kF11);
    case SDLK_F12:
      return Extended(scan::kF12);
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Character(13);
    case SDLK_ESCAPE:
      return Character(27);
    case SDLK_BACKSPACE:
      return Character(8);
    case SDLK_TAB:
      return (key.mod & KMOD_SHIFT) ? Extended(scan::kShiftTab) : Character(9);
    default:
      break;
  }
  if (const auto cursor = CursorKey(sym)) return cursor;
  // With Num Lock on, the keypad's digits and period are left to text input.
  if (!(key.mod & KMOD_NUM)) return KeypadCursorKey(sym);
  return std::nullopt;
}

}  // namespace verox
