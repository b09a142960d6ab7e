#pragma once
// Text rules of the script language: letter case as BASIC folds it (A-Z only), blanks
// (a space or a tab) around statements and operands.

#include <string>
#include <string_view>

namespace verox {

inline bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

inline std::string TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

inline std::string LowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

inline std::string BasicUpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// The number text of a computed value as a variable keeps it: no leading blank.
std::string ValueText(float value);

}  // namespace verox
