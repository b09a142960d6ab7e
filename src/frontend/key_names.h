#pragma once
// Keys by name, as input scripts write them: F1-F12, Esc, Tab, Shift+Tab, Enter,
// Backspace, Delete, Insert, Home, End, PageUp, PageDown, Up, Down, Left, Right, Space,
// Ctrl+A-Ctrl+Z, Alt+A-Alt+Z, or a single character.

#include <string_view>

#include "platform/keyboard.h"

namespace verox {

// Puts the key into the keyboard buffer; false when the name is unknown.
bool PushNamedKey(Keyboard& keyboard, std::string_view name);
bool IsKeyName(std::string_view name);

}  // namespace verox
