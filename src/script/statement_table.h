#pragma once
// The statement words of the language: for each, its argument template (operands.h) and
// the procedure that executes it. A statement whose first word is not listed does nothing.

#include <string_view>
#include <vector>

#include "script/operands.h"

namespace verox {

using StatementHandler = void (*)(Step& step, const std::vector<Operand>& operands);

struct StatementDef {
  std::string_view word;         // lower case
  std::string_view argTemplate;  // empty: no operands, or the statement reads its own
  StatementHandler run;
};

// Nothing for a word that is no statement.
const StatementDef* FindStatement(std::string_view word);

}  // namespace verox
