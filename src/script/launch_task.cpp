// LaunchTask: a script becomes a task with its task copy, state file and graphics list in
// the temporary folder; any other name goes to a DOS window.

#include "base/rounding.h"
#include "platform/machine.h"
#include "screen/background.h"
#include "screen/windows.h"
#include "script/script.h"
#include "script/script_text.h"
#include "script/task_files.h"
#include "script/task_slots.h"

namespace verox {
namespace {

bool IsScriptName(const std::string& name) {
  const std::string upper = AsciiUpperCase(name);
  const std::size_t blank = upper.find(' ');
  const std::string test = blank == std::string::npos ? upper : upper.substr(0, blank + 1);
  return test.ends_with(".GSL");
}

void OpenAsCurrent(Shell& shell, int kind, int width, int height, const std::string& content) {
  if (!HasFreeWindowSlot(shell)) return;
  OpenWindow(
      shell,
      {.kind = static_cast<int16_t>(kind), .width = width, .height = height, .content = content});
  shell.state.currentWindow = static_cast<int16_t>(Floor(shell.state.sys(sysLastWindow)));
}

// What a task that ended in this slot left open: its script windows close, and its
// messages no longer speak for the slot, which now holds another task.
void ClearLeftovers(Shell& shell, int slot) {
  SharedState& st = shell.state;
  WindowTable& t = st.windows;
  bool closed = false;
  st.sys(sysCloseRequest) = 1;
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (TaskOfWindow(st, w) != slot) continue;
    if (t.kind[w] == kKindScriptWindow) {
      CloseWindow(shell, w);
      closed = true;
    } else if (t.kind[w] == kKindMessage &&
               (t.title[w] == "script" || t.title[w] == "scriptfehler")) {
      t.refA[w] = 0;
    }
  }
  st.sys(sysCloseRequest) = 0;
  if (closed) DrawBackground(shell);
}

int FreeTaskSlot(const Shell& shell) {
  for (int slot = 1; slot <= kTaskSlots; ++slot) {
    if (shell.state.tasks.taskFile[slot].empty()) return slot;
  }
  return 0;
}

}  // namespace

int LaunchTask(Shell& shell, const std::string& name) {
  SharedState& st = shell.state;
  if (!IsScriptName(name) && name != "Ordner") {
    if (AsciiUpperCase(name) == "NEW LINK") {
      OpenAsCurrent(shell, kKindMessage, 400, 80,
                    "You have to select a script or application first");
    } else {
      OpenAsCurrent(shell, kKindDosWindow, 300, 200, name);
    }
    return 0;
  }
  const DosFs& fs = shell.machine.fs();
  // A missing script is not created; an empty one is left as it is.
  const LineCache::SharedLines lines =
      fs.Exists(name) ? st.script.lines.Lines(fs, name) : LineCache::SharedLines();
  if (!lines || (lines->empty() && fs.Open(name, OpenMode::ReadBinary).Length() == 0)) {
    if (HasFreeWindowSlot(shell)) {
      OpenWindow(shell, MessageSpec("Datei nicht gefunden"));
    }
    return 0;
  }
  const int slot = FreeTaskSlot(shell);
  if (slot == 0) return 0;
  ClearLeftovers(shell, slot);
  // The task's files first: a slot is taken only by a task that can run.
  CreateStateFile(shell, slot);
  std::string copy;
  for (const std::string& line : *lines) copy += line + "\r\n";
  fs.WriteAll(TaskCopyPath(slot), copy);
  // A new copy in the slot may look like the old one to the file's time.
  st.script.lines.Clear();
  const int tty = st.currentTty >= 1 && st.currentTty <= 9 ? st.currentTty : 1;
  st.tasks.taskFile[slot] = name;
  st.tasks.taskState[slot] = "1" + std::to_string(tty) + "1";
  st.sys(sysTaskCount) += 1;
  st.sys(sysLastWindow) = static_cast<float>(slot);
  return slot;
}

}  // namespace verox
