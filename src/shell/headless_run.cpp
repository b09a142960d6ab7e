/*
 * Runs a script to its end with nobody at the screen. The shell has to be prepared first; then the
 * script is launched, and each cycle reads a key, runs the scheduler and closes the message
 * windows. The texts of those windows and the state of the script's task slot together decide how
 * the run ended.
 */
#include "shell/headless_run.h"
#include "platform/machine.h"

#include "base/rounding.h"
#include "screen/cursor.h"
#include "screen/mouse.h"
#include "screen/palette.h"
#include "screen/windows.h"
#include "script/script.h"
#include "script/script_text.h"
#include "script/task_slots.h"
#include "shell/error_trap.h"
#include "shell/profile.h"
#include "shell/startup.h"
#include "system/message_window.h"

namespace verox {
namespace {

bool AnyTaskActive(const Shell& shell) {
  for (int slot = 1; slot <= kTaskSlots; ++slot) {
    if (StateOf(shell, slot) == kTaskActive) return true;
  }
  return false;
}

void CloseMessages(Shell& shell, HeadlessRun& run) {
  SharedState& st = shell.state;
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (st.windows.kind[w] != kKindMessage) continue;
    const bool error = st.windows.title[w] == "scriptfehler";
    run.messages.emplace_back(error, MessageText(shell, w));
    run.anyError = run.anyError || error;
    // Only the script's own task sets the end, and only while it is still Running, so an end once
    // reached is not changed. The task is looked up before the window is closed.
    if (error && TaskOfWindow(st, w) == run.slot && run.end == HeadlessRun::End::Running) {
      run.end = HeadlessRun::End::Error;
    }
    // As its button does: the closing step of its kind acts for its task.
    st.sys(sysCloseRequest) = 0;
    CloseWindow(shell, w);
  }
}

}  // namespace

void PrepareHeadlessShell(Shell& shell) {
  PrepareShell(shell);
  shell.state.userId = 0;
  ErrorTrap trap;
  LoadProfile(shell, trap);
  StartMouse(shell);
  shell.state.sys(sysCursorMode) = kCursorShown;
  ShowCursor(shell);
  // Run through the trap, so that a run-time error here is reported and the preparation goes on.
  trap.Run(shell, [&] { StartDisplay(shell); });
  shell.state.sys(sysErrorTextMode) = 0;
  trap.Run(shell, [&] { ResetTaskFiles(shell); });
}

std::string MessageText(const Shell& shell, int window) {
  std::string text;
  for (const MessageLine& line : ParseMessage(shell.state.windows.content[window])) {
    const std::string trimmed = TrimBlanks(line.text);
    if (trimmed.empty()) continue;
    // The lines "A", "" and "B" give "A; B": blank lines leave no separator behind.
    if (!text.empty()) text += "; ";
    text += trimmed;
  }
  return text;
}

HeadlessRun RunScriptHeadless(Shell& shell, const std::string& dosPath, uint64_t maxCycles) {
  HeadlessRun run;
  SharedState& st = shell.state;
  run.slot = LaunchTask(shell, dosPath);
  // With slot 0 the end stays NotStarted and the loop is not entered, but messages from the launch
  // are still collected.
  if (run.slot != 0) run.end = HeadlessRun::End::Running;
  CloseMessages(shell, run);
  // Other active tasks keep the loop going after the script itself has ended. When the cycles run
  // out first, the end stays Running.
  while (run.slot != 0 && run.cycles < maxCycles && AnyTaskActive(shell)) {
    st.clickState = {};
    st.lastKey = shell.machine.keyboard().ReadKey();
    RunScheduler(shell);
    CloseMessages(shell, run);
    // Checked after CloseMessages, so a script that stopped with an error message counts as Error
    // and not as Ended.
    if (run.end == HeadlessRun::End::Running && st.tasks.taskFile[run.slot].empty()) {
      run.end = HeadlessRun::End::Ended;
    }
    shell.machine.Pump();
    ++run.cycles;
  }
  return run;
}

}  // namespace verox
