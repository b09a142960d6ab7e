/*
 * Cuts the operands out of a statement as its template directs and turns each into a value or a
 * variable's entry. SplitArguments finds the boundaries in the typed statement and applies the
 * same offsets to the lower-case copy, so the two must match character for character. Resolve then
 * decides each operand by its template letter, and the resulting text is also left in the shared
 * system strings. Errors leave as ScriptFault, after earlier operands have already been stored
 * there.
 */
#include "script/operands.h"

#include <cmath>

#include "base/item_reader.h"
#include "base/number_text.h"
#include "base/rounding.h"
#include "script/script_error.h"
#include "script/script_text.h"
#include "script/variables.h"

namespace verox {
namespace {

// The text between the first `mark` in `text` and the next one, or error `code`.
std::string Enclosed(std::string_view text, char mark, int code) {
  const std::size_t open = text.find(mark);
  // Without a first mark, open + 1 wraps to 0 and this search fails too, so one test covers both
  // missing marks.
  const std::size_t close = text.find(mark, open + 1);
  if (close == std::string_view::npos) throw ScriptFault{code};
  return std::string(text.substr(open + 1, close - open - 1));
}

std::string WithoutParentheses(std::string text) {
  if (!text.empty() && text.front() == '(') text.erase(0, 1);
  if (!text.empty() && text.back() == ')') text.pop_back();
  return text;
}

Operand Resolve(Step& step, char letter, std::string_view typed, std::string_view lower) {
  Operand operand;
  // Tested before the quotes, so a quoted text containing "%" is also read as a reference.
  if (lower.find('%') != std::string_view::npos) {
    const int entry = FindVariable(step, Enclosed(lower, '%', kErrParameterMissing));
    if (entry == 0) throw ScriptFault{kErrVariableNotFound};
    const bool numeric = IsNumeric(step, entry), text = IsText(step, entry);
    if (((letter == 'N' || letter == '%') && !numeric) ||
        ((letter == 'S' || letter == '$') && !text)) {
      throw ScriptFault{kErrIncompatibleTypes};
    }
    if (letter == 'N' || letter == 'S' || letter == 'X') {
      operand.text = VariableValue(step, entry);
    } else {
      operand.entry = entry;
      operand.text = NumberText(static_cast<float>(entry));
    }
    return operand;
  }
  if (letter == '%' || letter == '$' || letter == '!') throw ScriptFault{kErrVariableMissing};
  // Quoted text comes from the typed line to keep its capitals; an unquoted X falls through to the
  // lower-case copy.
  if ((letter == 'S' || letter == 'X') && typed.find('"') != std::string_view::npos) {
    operand.text = Enclosed(typed, '"', kErrQuoteMissing);
    return operand;
  }
  if (letter == 'S') throw ScriptFault{kErrParameterMissing};
  operand.text = WithoutParentheses(TrimBlanks(lower));
  return operand;
}

}  // namespace

std::vector<Operand> SplitArguments(Step& step, std::string_view argTemplate) {
  std::vector<Operand> operands;
  const std::string& typed = step.statement;
  std::size_t start = typed.find(' ');
  start = start == std::string::npos ? typed.size() : start + 1;
  for (std::size_t k = 0; k < argTemplate.size(); ++k) {
    std::size_t end = typed.size();
    // With two letters, "1,2,3" splits into "1" and "2,3". A missing comma ends the operand at the
    // end of the line.
    if (k + 1 < argTemplate.size()) end = std::min(typed.find(',', start), typed.size());
    const std::string_view t = std::string_view(typed).substr(start, end - start);
    const std::string_view l = std::string_view(step.lower).substr(start, end - start);
    operands.push_back(Resolve(step, argTemplate[k], t, l));
    if (strFirstOperand + static_cast<int>(k) < kSystemStringSlots) {
      step.shell.state.systemStrings[OperandString(static_cast<int>(k))] = operands.back().text;
    }
    // Kept within the line because substr throws beyond it; operands that were left out arrive
    // empty.
    start = std::min(end + 1, typed.size());
  }
  return operands;
}

float NumberOf(const std::string& text) {
  return NumberValue(text);
}

int IntegerOf(float value) {
  // Written as a negation so that NaN fails as well. 32767.5 passes here but rounds to 32768,
  // which the second test refuses.
  if (!(value >= -32768.5f && value <= 32767.5f)) throw ScriptFault{kErrValueOutOfRange};
  const int whole = Nearest(value);
  if (whole < -32768 || whole > 32767) throw ScriptFault{kErrValueOutOfRange};
  return whole;
}

int IntegerOf(const std::string& text) {
  return IntegerOf(NumberOf(text));
}

}  // namespace verox
