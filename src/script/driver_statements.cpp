// dvar and dcall, and the driver calls they make.

#include "script/drivers.h"
#include "script/graphics_list.h"
#include "script/operands.h"
#include "script/script.h"
#include "script/script_error.h"
#include "script/statement_finder.h"
#include "script/statement_handlers.h"
#include "script/task_files.h"
#include "script/task_slots.h"

namespace verox {
namespace {

// Marks a driver as running a call for as long as the call runs: a driver cannot be
// called again from inside its own sub.
class CallUnderWay {
 public:
  CallUnderWay(Shell& shell, int slot) : calls_(shell.state.script.inDriverCall), slot_(slot) {
    calls_[slot_] = true;
  }
  ~CallUnderWay() { calls_[slot_] = false; }
  CallUnderWay(const CallUnderWay&) = delete;
  CallUnderWay& operator=(const CallUnderWay&) = delete;

 private:
  BoundedArray<bool, kTaskSlots + 1>& calls_;
  int slot_;
};

// Steps driver `slot` to the end of its sub; false when it had to be stopped.
bool RunDriverSub(Shell& shell, int slot) {
  SharedState& st = shell.state;
  for (int n = 0; n < kDriverCallSteps; ++n) {
    st.currentTask = static_cast<int16_t>(slot);
    StepTask(shell, slot);
    if (StateOf(shell, slot) != kTaskDriver) return true;  // it ended (an error) or waits
    if (st.systemStrings[strStatementLower] == "end sub") return true;
  }
  return false;
}

}  // namespace

void StartDriverCall(Shell& shell, int slot, int line, int window) {
  TaskState driver;
  driver.programCounter = line;
  driver.taskWindow = window;
  const std::vector<std::string> parameters = ReadDriverParameters(shell);
  for (int k = 0; k < kDriverParameters; ++k) driver.variables[k + 1].value = parameters[k];
  WriteTaskState(shell, slot, driver);
  WriteGraphicsList(shell, slot, "");
  WriteDriverParameters(shell, {});
}

void RunDriverCall(Step& step) {
  Shell& shell = step.shell;
  SharedState& st = shell.state;
  // The caller's statement stays the one an error of the caller names.
  const float line = st.sys(sysStatementLine);
  const std::string lower = st.systemStrings[strStatementLower];
  const std::string typed = st.systemStrings[strStatement];
  const float endRequest = st.sys(sysTaskEnded);
  bool called = false;
  for (int driver = 1; driver <= kTaskSlots; ++driver) {
    if (StateOf(shell, driver) != kTaskDriver || st.script.inDriverCall[driver]) continue;
    // A driver without the sub serves other calls; it is passed over.
    const int header = FindSubHeader(shell, driver, step.driverCall);
    if (header == 0) continue;
    called = true;
    StartDriverCall(shell, driver, header, step.window);
    st.sys(sysTaskEnded) = 0;
    bool ended = false;
    {
      const CallUnderWay call(shell, driver);
      ended = RunDriverSub(shell, driver);
    }
    if (!ended) ScriptError(shell, kErrDriverSubEndless);
    // "end script" in a driver ends the driver, not its caller.
    if (st.sys(sysTaskEnded) == -1) SetTaskState(shell, driver, kTaskEnded);
    st.sys(sysTaskEnded) = endRequest;
    st.currentTask = static_cast<int16_t>(step.slot);
    st.sys(sysStatementLine) = line;
    st.systemStrings[strStatementLower] = lower;
    st.systemStrings[strStatement] = typed;
    AppendRecord(GraphicsList(step), ReadGraphicsList(shell, driver).value_or(""));
  }
  if (!called) throw ScriptFault{kErrSubNotFound};
}

void RunDvar(Step& step, const Operands& o) {
  std::vector<std::string> parameters = ReadDriverParameters(step.shell);
  for (int k = 0; k < kDriverParameters; ++k) {
    if (!parameters[k].empty()) continue;
    parameters[k] = o[0].text;
    parameters.resize(k + 1);
    WriteDriverParameters(step.shell, parameters);
    return;
  }
}

void RunDcall(Step& step, const Operands&) {
  step.driverCall = RestOfStatement(step);
  step.driverCallAsked = true;
}

}  // namespace verox
