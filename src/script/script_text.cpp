/*
 * Formats a value with NumberText, then drops the one leading blank.
 */
#include "script/script_text.h"

#include "base/number_text.h"

namespace verox {

std::string ValueText(float value) {
  std::string text = NumberText(value);
  if (text.front() == ' ') text.erase(0, 1);
  return text;
}

}  // namespace verox
