#pragma once
// Code page 437: the character set of the machine's text screen, its fonts and its files.
// Codes 0-31 and 127 map to their display pictures (smileys, arrows, house), as the
// character generator shows them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace verox {

// The Unicode code point that code page 437 code `code` shows.
char32_t Cp437ToUnicode(uint8_t code);

// The code page 437 code of a Unicode code point, if it has one. Printable ASCII maps
// to itself; control pictures map back to codes 1-31.
std::optional<uint8_t> UnicodeToCp437(char32_t codePoint);

// UTF-8 text to code page 437 bytes; characters without a code become '?'.
std::string Utf8ToCp437(std::string_view utf8);

// Code page 437 bytes to UTF-8 (control codes shown as their pictures, except that
// tab, line feed and carriage return stay as they are).
std::string Cp437ToUtf8(std::string_view cp437);

}  // namespace verox
