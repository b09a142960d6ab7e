// dim, erase and the assignment: the statements that declare, free and set variables.

#include "script/operands.h"
#include "script/script_error.h"
#include "script/script_text.h"
#include "script/statement_handlers.h"
#include "script/variables.h"

namespace verox {
namespace {

int Existing(Step& step, std::string_view name) {
  const int entry = FindVariable(step, name);
  if (entry == 0) throw ScriptFault{kErrVariableNotFound};
  return entry;
}

// The value of a text assignment: between the quote at `quote` and the next one.
std::string QuotedValue(const std::string& typed, std::size_t quote) {
  const std::size_t close = typed.find('"', quote + 1);
  if (close == std::string::npos) return {};
  return typed.substr(quote + 1, close - quote - 1);
}

}  // namespace

void RunDim(Step& step, const Operands&) {
  const std::string& l = step.lower;
  const std::size_t colon = l.find(':', 3);
  if (colon == std::string::npos) throw ScriptFault{kErrParameterMissing};
  const std::string name = TrimBlanks(l.substr(3, colon - 3));
  if (name.empty()) throw ScriptFault{kErrParameterMissing};
  if (FindVariable(step, name) != 0) throw ScriptFault{kErrVariableNameTaken};
  const std::string type = TrimBlanks(l.substr(colon + 1));
  // A variable of another type word could never be found by its name.
  if (type != "string" && type != "number") throw ScriptFault{kErrParameterMissing};
  for (int entry = 1; entry <= kVariableEntries; ++entry) {
    VariableEntry& v = step.task.variables[entry];
    if (!v.name.empty()) continue;
    v.name = (type == "string" ? "$" : "%") + name;
    // A driver's first variables hold the parameters of the call that runs it.
    if (!step.driverTask) v.value = "0";
    return;
  }
}

void RunErase(Step& step, const Operands& o) {
  if (o[0].entry >= 1 && o[0].entry <= kVariableEntries) step.task.variables[o[0].entry] = {};
}

void RunAssignment(Step& step) {
  const std::string& l = step.lower;
  const std::size_t close = l.find('%', 2);
  if (close == std::string::npos) throw ScriptFault{kErrParameterMissing};
  const std::string target = l.substr(1, close - 1);
  const std::size_t equals = l.find('=');
  std::size_t from = equals + 1;
  while (from < l.size() && IsBlank(l[from])) ++from;

  if (from < l.size() && l[from] == '"') {
    const int entry = Existing(step, target);
    if (!IsText(step, entry)) throw ScriptFault{kErrIncompatibleTypes};
    SetVariable(step, entry, QuotedValue(step.statement, from));
  } else if (from < l.size() && l[from] == '%') {
    const std::size_t end = l.find('%', from + 1);
    if (end == std::string::npos) throw ScriptFault{kErrParameterMissing};
    const int source = Existing(step, l.substr(from + 1, end - from - 1));
    const int entry = Existing(step, target);
    SetVariable(step, entry, VariableValue(step, source));
    if (VariableNameField(step, entry).front() != VariableNameField(step, source).front()) {
      throw ScriptFault{kErrUnequalTypes};
    }
  } else if (const int entry = FindVariable(step, target); entry != 0) {
    SetVariable(step, entry, TrimBlanks(l.substr(equals + 1)));
  }
}

}  // namespace verox
