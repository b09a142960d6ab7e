#pragma once
// Letter case, by the two rules the shell folds texts with:
//   ASCII  only a-z and A-Z change; every other character stays as it is. The script
//          language, the keys of the DOS window replies, file types and the icon menu's
//          extensions fold by it.
//   DOS    as DOS folds file names: ASCII, and the accented letters of code page 437 that
//          have an upper-case form there (ä -> Ä, é -> É, ...). The drives fold names by
//          it, and so does whatever compares paths the way the drives do.
// Texts are code page 437.

#include <string>
#include <string_view>

namespace verox {

constexpr char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string AsciiUpperCase(std::string_view text);
std::string AsciiLowerCase(std::string_view text);

char DosUpper(char c);
std::string DosUpperCase(std::string_view text);
bool EqualsIgnoringDosCase(std::string_view a, std::string_view b);

}  // namespace verox
