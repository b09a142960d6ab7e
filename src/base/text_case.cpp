#include "base/text_case.h"

#include <utility>

namespace verox {
namespace {

// The lower-case letters of code page 437 that have an upper-case form there.
constexpr std::pair<unsigned char, unsigned char> kAccentedLetters[] = {
    {0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E}, {0x86, 0x8F},  // ü é ä å
    {0x87, 0x80}, {0x91, 0x92}, {0x94, 0x99}, {0xA4, 0xA5},  // ç æ ö ñ
};

}  // namespace

std::string AsciiUpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiUpper(c);
  return out;
}

std::string AsciiLowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

char DosUpper(char c) {
  for (const auto& [lower, upper] : kAccentedLetters) {
    if (static_cast<unsigned char>(c) == lower) return static_cast<char>(upper);
  }
  return AsciiUpper(c);
}

std::string DosUpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = DosUpper(c);
  return out;
}

bool EqualsIgnoringDosCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && DosUpperCase(a) == DosUpperCase(b);
}

}  // namespace verox
