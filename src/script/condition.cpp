/*
 * Decides whether the condition in a statement holds. The condition is cut out of the lower-case
 * line, its left reference is looked up, and the first operator after that reference splits off
 * the right side. The right side's first character tells whether it is a reference, a quoted text
 * or a number, and its type must suit the left variable before anything is compared. Nothing is
 * stored: the caller gets the result or a ScriptFault.
 */
#include "script/condition.h"

#include <array>
#include <string_view>

#include "base/item_reader.h"
#include "script/script_error.h"
#include "script/script_text.h"
#include "script/variables.h"

namespace verox {
namespace {

// These are tried before the single characters at each position, or "<=" would be taken as "<"
// with "=" left in the right side.
constexpr std::array<std::string_view, 8> kTwoCharacterOperators = {"<>", "><", "<=", "=<",
                                                                    ">=", "=>", "=!", "!="};

// The condition text: between "(" and the ")" after it, or up to "then".
std::string_view ConditionText(std::string_view s) {
  const std::size_t open = s.find('(', 1);
  if (open != std::string_view::npos) {
    const std::size_t close = s.find(')', open + 1);
    if (close != std::string_view::npos) return s.substr(open + 1, close - open - 1);
  }
  const std::size_t then = s.find("then");
  if (then == std::string_view::npos) throw ScriptFault{kErrParameterMissing};
  return s.substr(0, then);
}

int Variable(Step& step, std::string_view name) {
  const int entry = FindVariable(step, name);
  // Entry 0 means not found, so callers can use the returned entry unchecked.
  if (entry == 0) throw ScriptFault{kErrVariableNotFound};
  return entry;
}

}  // namespace

bool EvaluateCondition(Step& step) {
  const std::string_view c = ConditionText(step.lower);
  const std::size_t open = c.find('%', 1);
  const std::size_t close = open == std::string_view::npos ? open : c.find('%', open + 1);
  if (close == std::string_view::npos) throw ScriptFault{kErrParameterMissing};
  const int left = Variable(step, c.substr(open + 1, close - open - 1));

  std::string_view op;
  std::size_t at = close;
  for (; at < c.size() && op.empty(); ++at) {
    for (std::string_view two : kTwoCharacterOperators) {
      if (c.substr(at, 2) == two) op = two;
    }
    if (op.empty() && (c[at] == '=' || c[at] == '<' || c[at] == '>')) op = c.substr(at, 1);
  }
  // A condition without an operator is false, not an error.
  if (op.empty()) return false;
  // The loop has moved at one past the operator's first character. In " %a% >= 5" the operator is
  // at 5 and at is 6, so the right side starts at 7.
  const std::string right = TrimBlanks(c.substr(at - 1 + op.size()));

  std::string rightText;
  if (right.starts_with('%')) {
    // A lone "%" both starts and ends the text, so the length is tested too.
    if (right.size() < 2 || !right.ends_with('%')) throw ScriptFault{kErrParameterMissing};
    const int entry = Variable(step, right.substr(1, right.size() - 2));
    if (IsNumeric(step, left) != IsNumeric(step, entry)) throw ScriptFault{kErrIncompatibleTypes};
    rightText = VariableValue(step, entry);
  } else if (right.starts_with('"')) {
    if (right.size() < 2 || !right.ends_with('"')) throw ScriptFault{kErrQuoteMissing};
    if (!IsText(step, left)) throw ScriptFault{kErrIncompatibleTypes};
    rightText = right.substr(1, right.size() - 2);
  } else {
    if (!IsNumeric(step, left)) throw ScriptFault{kErrIncompatibleTypes};
    rightText = right;
  }
  // A number's text may carry its sign place (asc, point, stringtonum): blanks around
  // numbers do not count; a text is compared as it is.
  std::string leftText = VariableValue(step, left);
  if (IsNumeric(step, left)) {
    leftText = TrimBlanks(leftText);
    rightText = TrimBlanks(rightText);
  }

  // Equality compares texts even for numbers, so 1.0 does not equal 1; only the order operators
  // below convert to values.
  if (op == "=") return AsciiLowerCase(leftText) == AsciiLowerCase(rightText);
  if (op == "<>" || op == "><" || op == "!=" || op == "=!") return leftText != rightText;
  const float a = NumberValue(leftText), b = NumberValue(rightText);
  if (op == "<") return a < b;
  if (op == ">") return a > b;
  if (op == "<=" || op == "=<") return a <= b;
  return a >= b;
}

}  // namespace verox
