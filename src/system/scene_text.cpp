/*
 * Writes texts so that they fit in one line of a scene file and reads them back. SceneItem serves
 * texts that share a line with others, SceneLine those with a line to themselves, and SceneTextOf
 * undoes the "%XX" escapes of both but leaves quotes alone.
 */
#include "system/scene_text.h"

#include <cstdio>

namespace verox {
namespace {

constexpr char kEscape = '%';

bool IsControl(char c) {
  // Without the cast, characters from 128 up could be negative and count as below 32.
  const auto code = static_cast<unsigned char>(c);
  return code < 32 || code == 127;
}

std::string Escaped(std::string_view text, bool quotes) {
  std::string out;
  for (const char c : text) {
    // The escape sign is escaped too, or a text holding "%41" would come back as "A".
    if (c == kEscape || IsControl(c) || (quotes && c == '"')) {
      char code[4];
      std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
      out += code;
    } else {
      out += c;
    }
  }
  return out;
}

bool NeedsQuotes(std::string_view text) {
  if (text.empty()) return false;
  if (text.front() == ' ' || text.back() == ' ') return true;
  for (const char c : text) {
    if (c == ',' || c == '"' || c == kEscape || IsControl(c)) return true;
  }
  return false;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string SceneItem(std::string_view text) {
  // a,"b" is written as "a,%22b%22", quotes included.
  return NeedsQuotes(text) ? "\"" + Escaped(text, true) + "\"" : std::string(text);
}

std::string SceneLine(std::string_view text) {
  return Escaped(text, false);
}

std::string SceneTextOf(std::string_view written) {
  std::string text;
  for (std::size_t i = 0; i < written.size(); ++i) {
    // A "%" without two hex digits after it stays as it is. Decoded characters are not looked at
    // again: "%2541" gives "%41".
    if (written[i] == kEscape && i + 2 < written.size()) {
      const int high = HexDigit(written[i + 1]);
      const int low = HexDigit(written[i + 2]);
      if (high >= 0 && low >= 0) {
        text += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    text += written[i];
  }
  return text;
}

}  // namespace verox
