#include "script/statement_finder.h"
#include "platform/machine.h"

#include "script/script_error.h"
#include "script/script_text.h"
#include "script/task_files.h"

namespace verox {
namespace {

bool PassedOver(const TaskState& task, const std::string& statement, const std::string& lower) {
  if (statement.empty() || statement.front() == '#' || statement.front() == '\'') return true;
  if (statement.back() == ':') return true;
  if (task.buttonBlock == 1 && task.buttonRun == 0 && lower != "end button") return true;
  return task.keyBlock == 1 && task.keyRun == 0 && lower != "end key";
}

}  // namespace

void FindNextStatement(Step& step, const std::vector<std::string>& lines) {
  TaskState& task = step.task;
  for (;;) {
    if (task.programCounter >= static_cast<int>(lines.size())) throw ScriptFault{kErrFileNotClosed};
    ++task.programCounter;
    step.statement = TrimBlanks(lines[task.programCounter - 1]);
    step.lower = AsciiLowerCase(step.statement);
    if (!PassedOver(task, step.statement, step.lower)) break;
  }
  SharedState& st = step.shell.state;
  st.systemStrings[strStatementLower] = step.lower;
  st.systemStrings[strStatement] = step.statement;
  st.sys(sysStatementLine) = static_cast<float>(task.programCounter);
}

std::string StatementWord(const Step& step) {
  return step.lower.substr(0, step.lower.find(' '));
}

std::string RestOfStatement(const Step& step) {
  const std::size_t blank = step.lower.find(' ');
  return blank == std::string::npos ? std::string() : TrimBlanks(step.lower.substr(blank + 1));
}

namespace {

template <typename Test>
int FindInTaskCopy(Shell& shell, int slot, Test test) {
  const LineCache::SharedLines lines =
      shell.state.script.lines.Lines(shell.machine.fs(), TaskCopyPath(slot));
  for (std::size_t k = 0; k < lines->size(); ++k) {
    if (test(AsciiLowerCase(TrimBlanks((*lines)[k])))) return static_cast<int>(k + 1);
  }
  return 0;
}

}  // namespace

int FindLabel(Step& step, const std::string& name) {
  const std::string label = name + ":";
  return FindInTaskCopy(step.shell, step.slot,
                        [&](const std::string& line) { return line == label; });
}

int FindSubHeader(Shell& shell, int slot, const std::string& name) {
  return FindInTaskCopy(shell, slot, [&](const std::string& line) {
    const std::size_t blank = line.find(' ');
    return blank != std::string::npos && line.substr(0, blank) == "sub" &&
           TrimBlanks(line.substr(blank + 1)) == name;
  });
}

}  // namespace verox
