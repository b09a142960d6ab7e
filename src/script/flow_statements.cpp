// goto, call, sub, end, if, do and loop: the statements that steer a task's flow. The
// program position is programCounter, the number of lines consumed: the next line read
// is programCounter + 1.

#include <cstdio>
#include <cstdlib>

#include "base/item_reader.h"
#include "script/condition.h"
#include "script/operands.h"
#include "script/script_error.h"
#include "script/script_text.h"
#include "script/statement_finder.h"
#include "script/statement_handlers.h"

namespace verox {
namespace {

constexpr std::size_t kMaxOpenCalls = 5;
constexpr int kMaxCallLine = 999;  // a return line has three characters

}  // namespace

// The label's line becomes the last one consumed, so the task goes on with the line after it.
void RunGoto(Step& step, const Operands&) {
  const int line = FindLabel(step, RestOfStatement(step));
  if (line == 0) throw ScriptFault{kErrLabelNotFound};
  step.task.programCounter = line;
}

void RunCall(Step& step, const Operands&) {
  TaskState& task = step.task;
  if (task.subStack.size() >= kMaxOpenCalls) throw ScriptFault{kErrNestedTooDeeply};
  if (task.programCounter > kMaxCallLine) throw ScriptFault{kErrValueOutOfRange};
  char returnLine[16];
  std::snprintf(returnLine, sizeof returnLine, "%3d", task.programCounter);
  task.returnStack += returnLine;
  const int header = FindSubHeader(step.shell, step.slot, RestOfStatement(step));
  if (header == 0) throw ScriptFault{kErrSubNotFound};
  task.callDepth += 1;
  // One less than the header, so that the "sub" line itself is read next and RunSub sets
  // callDepth.
  task.programCounter = header - 1;
  task.callStack += '1';
  task.subStack += '1';
}

void RunSub(Step& step, const Operands&) {
  step.task.callDepth = static_cast<float>(step.task.subStack.size());
}

// An "end sub" without an open call changes nothing here; a driver's sub, started with empty
// stacks, ends that way. Other words after "end" are ignored too.
void RunEnd(Step& step, const Operands&) {
  TaskState& task = step.task;
  const std::string what = RestOfStatement(step);
  if (what == "script") {
    step.shell.state.sys(sysTaskEnded) = -1;
  } else if (what == "button" || what == "key") {
    int& block = what == "button" ? task.buttonBlock : task.keyBlock;
    int& run = what == "button" ? task.buttonRun : task.keyRun;
    if (block != 1) throw ScriptFault{kErrEndWithoutBlock};
    block = run = 0;
  } else if (what == "sub" && !task.subStack.empty() && task.returnStack.size() >= 3) {
    task.subStack.pop_back();
    if (!task.callStack.empty()) task.callStack.pop_back();
    task.programCounter =
        static_cast<int>(NumberValue(task.returnStack.substr(task.returnStack.size() - 3)));
    task.returnStack.resize(task.returnStack.size() - 3);
  }
}

void RunIf(Step& step, const Operands&) {
  TaskState& task = step.task;
  if (task.ifDepth >= kMaxOpenIfs) throw ScriptFault{kErrNestedTooDeeply};
  // Evaluated before anything is pushed, so a faulty condition leaves the depth and both stacks as
  // they were.
  const bool result = EvaluateCondition(step);
  task.ifDepth += 1;
  task.resultStack += result ? '1' : '0';
  task.branchStack += '1';
}

void RunDo(Step& step, const Operands&) {
  TaskState& task = step.task;
  const std::string count = RestOfStatement(step);
  int n = 0;
  if (!count.empty()) {
    // The sign of the count is dropped, and 0 or no count means endless.
    n = std::abs(IntegerOf(SplitArguments(step, "N").front().text));
  }
  // The "do" line counts as consumed, so "loop" returns to the line after it. A task holds one
  // loop start and one count.
  task.loopStart = task.programCounter;
  task.loopCount = n == 0 ? kEndlessLoop : n;
}

void RunLoop(Step& step, const Operands&) {
  TaskState& task = step.task;
  // The count drops before it is tested: "do 3" gives 2, 1 and 0, so the body runs three times,
  // and it runs at least once.
  if (task.loopCount != kEndlessLoop && task.loopCount > -32767) task.loopCount -= 1;
  if (task.loopCount != 0) task.programCounter = task.loopStart;
}

void RunNothing(Step&, const Operands&) {}

}  // namespace verox
