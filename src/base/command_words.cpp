/*
 * Searches a text for command syntax, comparing bytes unsigned so that codes above 127 do not pass
 * for control characters.
 */
#include "base/command_words.h"

namespace verox {

bool HasCommandCharacters(std::string_view text, BlankRule blanks) {
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || c == '|' || c == '<' || c == '>' || c == '"') return true;
    if (c == ' ' && blanks == kOneWord) return true;
  }
  return false;
}

}  // namespace verox
