#pragma once
// Texts that go into a command line of the command interpreter: icon targets, folders,
// files chosen in a dialog. Such a text must not carry what the interpreter reads as part
// of the line itself (a pipe, a redirection, a quote, a control character), so that it can
// never change what the command does; DOS names hold none of them.

#include <string_view>

namespace verox {

enum BlankRule : bool { kBlanksAllowed = true, kOneWord = false };

// Whether `text` holds such a character; with kOneWord a blank counts too (the text is
// one word of the line: a file or a folder).
bool HasCommandCharacters(std::string_view text, BlankRule blanks);

}  // namespace verox
