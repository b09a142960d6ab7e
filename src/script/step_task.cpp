// StepTask: one statement of a task. The step loads the task's state from its file, takes
// the cycle's key and clicks, finds the next statement, steers the if blocks, executes the
// statement (and the assignment it may be), and saves the state again; the graphics list
// is read and written only by the steps whose statement changes it. A script error ends
// the task; the state is saved all the same. The file's bytes are parsed only when they
// are not those the last step wrote (task_memory.h).

#include <new>
#include <optional>
#include <utility>

#include "base/runtime_error.h"
#include "platform/machine.h"
#include "script/drivers.h"
#include "script/script.h"
#include "script/script_error.h"
#include "script/state_codec.h"
#include "script/statement_finder.h"
#include "script/statement_handlers.h"
#include "script/statement_table.h"
#include "script/task_events.h"
#include "script/task_files.h"
#include "script/task_memory.h"
#include "script/task_slots.h"

namespace verox {
namespace {

// The digit of `stack` at position `depth` (from 1); 0 when there is none.
int DigitAt(const std::string& stack, int depth) {
  if (depth < 1 || depth > static_cast<int>(stack.size())) return 0;
  const char c = stack[depth - 1];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The window the step draws into: the task's script window, unless the task's terminal
// is not the one shown (then nothing is drawn) or the slot holds no script window.
int StepWindow(const Step& step) {
  const Shell& shell = step.shell;
  const int w = step.task.taskWindow;
  if (w == 0 || TerminalOf(shell, step.slot) != shell.state.currentTty) return 0;
  return shell.state.windows.kind[w] == kKindScriptWindow ? w : 0;
}

// The if, else and end if bookkeeping before the statement word is looked at; false when
// the statement is not to be executed (it closes or divides a block, or lies in a branch
// that is not taken). Every one of these costs a step.
bool Steer(Step& step) {
  TaskState& t = step.task;
  const int branch = DigitAt(t.branchStack, t.ifDepth);
  const int result = DigitAt(t.resultStack, t.ifDepth);
  const std::string& l = step.lower;
  if (l.starts_with("if")) {
    // Skipped blocks count too: the count must stay a number the state file keeps.
    if (t.ifCount >= kMaxOpenIfs) throw ScriptFault{kErrNestedTooDeeply};
    t.ifCount += 1;
  }
  if (l == "end sub" && step.driverTask) return false;
  if (l == "end if") {
    if (t.ifDepth == t.ifCount) {
      if (t.ifDepth == 0) return false;  // no block is open
      if (!t.branchStack.empty()) t.branchStack.pop_back();
      if (!t.resultStack.empty()) t.resultStack.pop_back();
      t.ifDepth -= 1;
      t.ifCount -= 1;
      return false;
    }
    t.ifCount -= 1;
  }
  if (l == "else" && t.ifDepth == t.ifCount) {
    if (t.ifDepth >= 1 && t.ifDepth <= static_cast<int>(t.branchStack.size())) {
      t.branchStack[t.ifDepth - 1] = '2';
    }
    return false;
  }
  if ((branch == 1 && result == 0) || (branch == 2 && result == 1)) return false;
  if (t.ifDepth == 0) t.branchStack.clear();
  return true;
}

void Execute(Step& step) {
  if (const StatementDef* def = FindStatement(StatementWord(step))) {
    const Operands operands = SplitArguments(step, def->argTemplate);
    def->run(step, operands);
  }
  if (step.lower.starts_with('%') && step.lower.find('=') != std::string::npos) RunAssignment(step);
  if (step.driverCallAsked) RunDriverCall(step);
}

void Run(Step& step) {
  Shell& shell = step.shell;
  SharedState& st = shell.state;
  TakeKey(step);
  step.window = StepWindow(step);
  st.sys(sysStepWindow) = static_cast<float>(step.window);
  const LineCache::SharedLines lines =
      st.script.lines.Lines(shell.machine.fs(), st.tasks.taskFile[step.slot]);
  if (step.task.programCounter > static_cast<int>(lines->size())) {
    throw ScriptFault{kErrFileNotClosed};
  }
  HandleClicks(step);
  FindNextStatement(step, *lines);
  if (st.script.trace) st.script.trace(step.slot, step.task.programCounter, step.statement);
  if (Steer(step)) Execute(step);
}

}  // namespace

std::string& GraphicsList(Step& step) {
  if (!step.graphics) {
    step.graphics = ReadGraphicsList(step.shell, step.slot);
    if (!step.graphics) throw ScriptFault{kErrTaskFileDamaged};
  }
  return *step.graphics;
}

void StepTask(Shell& shell, int slot) {
  SharedState& st = shell.state;
  if (!IsTaskSlot(slot) || st.tasks.taskFile[slot].empty()) return;
  st.currentTask = static_cast<int16_t>(slot);
  Step step(shell, slot);
  step.driverTask = StateOf(shell, slot) == kTaskDriver;
  try {
    // One open of the state file for the step: read, and rewritten in place at its end.
    DosFile file = shell.machine.fs().Open(StateFilePath(slot), OpenMode::Binary);
    TaskMemory& memory = MemoryOf(shell, slot);
    std::optional<TaskState> state = TakeState(memory, file.Get(1, std::string::npos));
    // A graphics list that its window could not replay is damaged too.
    const bool damagedList = std::exchange(st.script.damagedList[slot], false);
    if (!state || damagedList) {
      st.sys(sysStatementLine) = 0;
      ScriptError(shell, kErrTaskFileDamaged);
      return;
    }
    step.task = std::move(*state);
    bool failed = true;
    try {
      Run(step);
      failed = false;
    } catch (const ScriptFault& fault) {
      ScriptError(shell, fault.code);
    } catch (const RuntimeError& error) {
      ScriptRuntimeError(shell, error.number());
    } catch (const std::bad_alloc&) {
      ScriptRuntimeError(shell, kErrOutOfMemory);
    }
    bool readsBackAsItIs = false;
    std::optional<std::string> text =
        FormatTaskState(step.task, &readsBackAsItIs, &memory.stateLines);
    if (!text) {
      // The statement left what the state file cannot keep: the file stays as the step
      // found it, and the task ends with the statement's line.
      if (!failed) ScriptError(shell, kErrValueOutOfRange);
      return;
    }
    file.Put(1, *text);
    file.Truncate(static_cast<int64_t>(text->size()));
    file.Close();
    KeepState(memory, std::move(*text), std::move(step.task), readsBackAsItIs);
    if (step.graphics) WriteGraphicsList(shell, slot, *step.graphics);
  } catch (const RuntimeError& error) {
    // The task's own files cannot be read or written (the temporary folder is gone, the
    // disk is full): the task ends, and the shell goes on.
    st.currentTask = static_cast<int16_t>(slot);
    ScriptRuntimeError(shell, error.number());
  } catch (const std::bad_alloc&) {
    st.currentTask = static_cast<int16_t>(slot);
    ScriptRuntimeError(shell, kErrOutOfMemory);
  }
}

}  // namespace verox
