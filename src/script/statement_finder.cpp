#include "script/statement_finder.h"
#include "platform/machine.h"

#include "script/script_error.h"
#include "script/script_text.h"
#include "script/task_files.h"
#include "script/task_memory.h"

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
    if (task.programCounter >= kLastScriptLine) {
      step.shell.state.sys(sysStatementLine) = static_cast<float>(task.programCounter + 1);
      throw ScriptFault{kErrScriptTooLong};
    }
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

// The labels and sub headers of the task copy of `slot`, found again whenever its lines
// are read anew.
const TaskMemory& IndexOfTaskCopy(Shell& shell, int slot) {
  const LineCache::SharedLines lines =
      shell.state.script.lines.Lines(shell.machine.fs(), TaskCopyPath(slot));
  TaskMemory& memory = MemoryOf(shell, slot);
  if (memory.indexed.lock() == lines) return memory;
  memory.labels.clear();
  memory.subs.clear();
  memory.readsKeys = false;
  for (std::size_t k = 0; k < lines->size(); ++k) {
    const std::string line = AsciiLowerCase(TrimBlanks((*lines)[k]));
    const int number = static_cast<int>(k + 1);
    if (line.ends_with(':')) memory.labels.emplace(line.substr(0, line.size() - 1), number);
    const std::size_t blank = line.find(' ');
    const std::string word = line.substr(0, blank);
    if (blank != std::string::npos && blank > 0 && word == "sub") {
      memory.subs.emplace(TrimBlanks(line.substr(blank + 1)), number);
    }
    const bool comment = line.starts_with('#') || line.starts_with('\'');
    if (!comment && (word == "onkey" || line.find("%inkey%") != std::string::npos)) {
      memory.readsKeys = true;
    }
  }
  memory.indexed = lines;
  return memory;
}

int LineOf(const std::unordered_map<std::string, int>& index, const std::string& name) {
  const auto found = index.find(name);
  if (found == index.end()) return 0;
  // A line a task cannot reach: the jump fails at the statement that asked for it.
  if (found->second > kLastScriptLine) throw ScriptFault{kErrScriptTooLong};
  return found->second;
}

}  // namespace

int FindLabel(Step& step, const std::string& name) {
  return LineOf(IndexOfTaskCopy(step.shell, step.slot).labels, name);
}

int FindSubHeader(Shell& shell, int slot, const std::string& name) {
  return LineOf(IndexOfTaskCopy(shell, slot).subs, name);
}

bool TaskCopyReadsKeys(Shell& shell, int slot) {
  return IndexOfTaskCopy(shell, slot).readsKeys;
}

}  // namespace verox
