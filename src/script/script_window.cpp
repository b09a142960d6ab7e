// The script window (kind 6): its content is replayed from its task's graphics list and
// button table; closing it ends its task. And what closing a task's message window means.

#include "base/runtime_error.h"
#include "screen/windows.h"
#include "script/graphics_list.h"
#include "script/script.h"
#include "script/script_drawing.h"
#include "script/script_manager.h"
#include "script/statement_finder.h"
#include "script/task_files.h"
#include "script/task_slots.h"

namespace verox {

namespace {

void DrawScriptWindow(Shell& shell, int window) {
  const int slot = TaskOfWindow(shell.state, window);
  if (!IsTaskSlot(slot)) return;
  // A damaged list draws nothing; its task meets the damage at its next step.
  if (const std::optional<std::string> list = ReadGraphicsList(shell, slot)) {
    ReplayGraphics(shell, window, *ParseGraphicsList(*list));
  } else {
    shell.state.script.damagedList[slot] = true;
  }
  if (const std::optional<TaskState> task = ReadTaskState(shell, slot)) {
    for (int b = 1; b <= kButtonEntries; ++b) {
      if (!task->buttons[b].name.empty()) DrawScriptButton(shell, window, task->buttons[b]);
    }
  }
}

// Closing a script window ends its task, and every window of the task goes with it (this
// one too, once more), in one cascade of closes.
void ScriptWindowClosed(Shell& shell, int window) {
  SharedState& st = shell.state;
  float& cascade = st.sys(sysCloseRequest);
  if (cascade == 1) return;  // part of a cascade of closes
  const int task = TaskOfWindow(st, window);
  SetTaskState(shell, task, 0);
  cascade = 1;
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (st.windows.kind[w] == kKindScriptWindow && TaskOfWindow(st, w) == task) {
      CloseWindow(shell, w);
    }
  }
  cascade = 0;
}

const std::string& ScriptOf(const Shell& shell, int window) {
  return shell.state.tasks.taskFile[TaskOfWindow(shell.state, window)];
}

}  // namespace

void FillScriptWindowKinds(Shell& shell) {
  WindowKindTable& kinds = shell.windowKinds;
  kinds[kKindScriptWindow] = {
      .drawContent = DrawScriptWindow,
      .title = [](const Shell& s, int w) { return FileNameOf(ScriptOf(s, w)); },
      .minimisedTitle = [](const Shell& s, int w) { return "Script:" + ScriptOf(s, w); },
      .listTitle = [](const Shell& s, int w) { return "Scriptwindow:" + ScriptOf(s, w); },
      .onClose = ScriptWindowClosed};
  kinds[kKindScriptManager] = {.onOpen = OpenScriptManager,
                               .drawContent = DrawScriptManager,
                               .title = FixedTitle("Script-Manager"),
                               .minimisedTitle = FixedTitle("Script-Manager"),
                               .listTitle = FixedTitle("Script-Manager"),
                               .handler = RunScriptManager};
}

void ScriptMessageClosed(Shell& shell, int window) {
  SharedState& st = shell.state;
  const int slot = TaskOfWindow(st, window);
  if (!IsTaskSlot(slot)) return;
  if (st.windows.title[window] == "script") {
    if (StateOf(shell, slot) == kTaskWaiting) SetTaskState(shell, slot, kTaskActive);
  } else if (st.windows.title[window] == "scriptfehler") {
    // The ended task's windows go with its error message, in one cascade of closes.
    const float cascade = st.sys(sysCloseRequest);
    st.sys(sysCloseRequest) = 1;
    for (int w = 1; w <= kWindowSlots; ++w) {
      if (st.windows.kind[w] == kKindScriptWindow && TaskOfWindow(st, w) == slot) {
        CloseWindow(shell, w);
      }
    }
    st.sys(sysCloseRequest) = cascade;
  }
}

bool ScriptWindowReadsKeys(Shell& shell, int window) {
  const SharedState& st = shell.state;
  if (window < 1 || window > kWindowSlots || st.windows.kind[window] != kKindScriptWindow) {
    return false;
  }
  const int slot = TaskOfWindow(st, window);
  if (!IsTaskSlot(slot) || st.tasks.taskFile[slot].empty()) return false;
  try {
    return TaskCopyReadsKeys(shell, slot);
  } catch (const RuntimeError&) {
    return false;  // a task copy that cannot be read reads no keys
  }
}

}  // namespace verox
