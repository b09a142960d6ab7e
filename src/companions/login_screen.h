#pragma once
// The login box on the 80 x 25 text screen: a double frame of code page 437 lines in the
// middle of a shaded screen, the terminal number, the two fields and a message line.

#include <string_view>

namespace verox {

class TextScreen;

enum class LoginField { Name, Password };

// `openGuest`: the guest "gast" has an empty password, which a hint line then says.
void DrawLoginBox(TextScreen& screen, int tty, bool openGuest);

// What a field shows: the name as typed (its end when it is longer than the field), the
// password as one "*" per character. The text cursor goes behind it.
void ShowLoginField(TextScreen& screen, LoginField field, std::string_view typed);

// One line under the fields; an empty text clears it.
void ShowLoginMessage(TextScreen& screen, std::string_view message);

}  // namespace verox
