#pragma once
// Text rules of the script language: blanks (a space or a tab) around statements and
// operands. Letter case folds by the ASCII rule (base/text_case.h).

#include <string>
#include <string_view>

#include "base/text_case.h"

namespace verox {

inline bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

inline std::string TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// The number text of a computed value as a variable keeps it: no leading blank.
std::string ValueText(float value);

}  // namespace verox
