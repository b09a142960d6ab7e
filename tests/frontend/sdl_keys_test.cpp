/*
 * Checks how an SDL key press, meaning a key code with its modifiers, turns into a DOS key or into
 * nothing. One test maps presses to expected keys, the next lists presses that must yield no key,
 * and the last keeps the full-screen shortcut apart from ordinary keys.
 */
#include "frontend/sdl/sdl_keys.h"

#include <gtest/gtest.h>

namespace verox {
namespace {

SDL_Keysym Key(SDL_Keycode sym, uint16_t mod = KMOD_NONE) {
  SDL_Keysym key{};
  key.sym = sym;
  key.mod = mod;
  return key;
}

TEST(DosKeyOf, GivesTheControlCharactersAndExtendedKeys) {
  struct Case {
    SDL_Keycode sym;
    uint16_t mod;
    DosKey expected;
  };
  // The flag marks an extended key, whose number is a scan code: Tab is {false, 9}, but Shift+Tab
  // is {true, 15}. Ctrl with a letter counts through the alphabet, so V gives 22; Alt with a
  // letter gives its keyboard position, so Q gives 16.
  const Case cases[] = {
      {SDLK_RETURN, KMOD_NONE, {false, 13}},   {SDLK_KP_ENTER, KMOD_NONE, {false, 13}},
      {SDLK_ESCAPE, KMOD_NONE, {false, 27}},   {SDLK_BACKSPACE, KMOD_NONE, {false, 8}},
      {SDLK_TAB, KMOD_NONE, {false, 9}},       {SDLK_TAB, KMOD_LSHIFT, {true, 15}},
      {SDLK_F1, KMOD_NONE, {true, 59}},        {SDLK_F10, KMOD_NONE, {true, 68}},
      {SDLK_F11, KMOD_NONE, {true, 133}},      {SDLK_F12, KMOD_NONE, {true, 134}},
      {SDLK_HOME, KMOD_NONE, {true, 71}},      {SDLK_UP, KMOD_NONE, {true, 72}},
      {SDLK_PAGEUP, KMOD_NONE, {true, 73}},    {SDLK_LEFT, KMOD_NONE, {true, 75}},
      {SDLK_RIGHT, KMOD_NONE, {true, 77}},     {SDLK_END, KMOD_NONE, {true, 79}},
      {SDLK_DOWN, KMOD_NONE, {true, 80}},      {SDLK_PAGEDOWN, KMOD_NONE, {true, 81}},
      {SDLK_INSERT, KMOD_NONE, {true, 82}},    {SDLK_DELETE, KMOD_NONE, {true, 83}},
      {SDLK_a, KMOD_LCTRL, {false, 1}},        {SDLK_v, KMOD_RCTRL, {false, 22}},
      {SDLK_z, KMOD_LCTRL, {false, 26}},       {SDLK_a, KMOD_LALT, {true, 30}},
      {SDLK_q, KMOD_LALT, {true, 16}},         {SDLK_x, KMOD_RALT, {true, 45}},
      {SDLK_m, KMOD_LALT, {true, 50}},         {SDLK_KP_8, KMOD_NONE, {true, 72}},
      {SDLK_KP_PERIOD, KMOD_NONE, {true, 83}},
  };
  for (const Case& c : cases) {
    const auto key = DosKeyOf(Key(c.sym, c.mod));
    // Must stop the test here, since the next line dereferences the optional.
    ASSERT_TRUE(key.has_value()) << SDL_GetKeyName(c.sym);
    EXPECT_EQ(*key, c.expected) << SDL_GetKeyName(c.sym);
  }
}

TEST(DosKeyOf, LeavesTextKeysToTextInput) {
  // Keypad 8 is text only with Num Lock; without it the table above expects Up. Right Alt plus
  // left Ctrl, or KMOD_MODE, is how AltGr can arrive, so neither may count as Alt+Q or Ctrl+Q.
  for (const SDL_Keysym key : {Key(SDLK_a), Key(SDLK_a, KMOD_LSHIFT), Key(SDLK_SPACE), Key(SDLK_1),
                               Key(SDLK_KP_8, KMOD_NUM), Key(SDLK_q, KMOD_RALT | KMOD_LCTRL),
                               Key(SDLK_q, KMOD_MODE), Key(SDLK_LSHIFT), Key(SDLK_LCTRL)}) {
    EXPECT_FALSE(DosKeyOf(key).has_value()) << SDL_GetKeyName(key.sym) << " " << key.mod;
  }
}

TEST(IsFullScreenToggle, IsAltEnterOnly) {
  EXPECT_TRUE(IsFullScreenToggle(Key(SDLK_RETURN, KMOD_LALT)));
  EXPECT_TRUE(IsFullScreenToggle(Key(SDLK_KP_ENTER, KMOD_RALT)));
  EXPECT_FALSE(IsFullScreenToggle(Key(SDLK_RETURN)));
  EXPECT_FALSE(IsFullScreenToggle(Key(SDLK_a, KMOD_LALT)));
  // Otherwise one press could both toggle the screen and count as Return.
  EXPECT_FALSE(DosKeyOf(Key(SDLK_RETURN, KMOD_LALT)).has_value());
}

}  // namespace
}  // namespace verox
