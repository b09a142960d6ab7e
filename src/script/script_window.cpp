// The script window (kind 6): its content is replayed from its task's graphics list and
// button table; closing it ends its task. And what closing a task's message window means.

#include "base/rounding.h"
#include "screen/windows.h"
#include "script/graphics_list.h"
#include "script/script.h"
#include "script/script_drawing.h"
#include "script/script_manager.h"
#include "script/task_files.h"
#include "script/task_slots.h"

namespace verox {

namespace {

void DrawScriptWindow(Shell& shell, int window) {
  const int slot = Floor(shell.state.windows.refA[window]);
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

void ScriptWindowClosed(Shell& shell, int window) {
  if (shell.state.sys(sysCloseRequest) == 1) return;  // part of a cascade of closes
  SetTaskState(shell, Floor(shell.state.windows.refA[window]), 0);
}

}  // namespace

void FillScriptWindowKinds(Shell& shell) {
  WindowKindTable& kinds = shell.windowKinds;
  kinds[kKindScriptWindow].drawContent = DrawScriptWindow;
  kinds[kKindScriptWindow].onClose = ScriptWindowClosed;
  kinds[kKindMessage].onClose = ScriptMessageClosed;
  kinds[kKindScriptManager].drawContent = DrawScriptManager;
  kinds[kKindScriptManager].handler = RunScriptManager;
}

void ScriptMessageClosed(Shell& shell, int window) {
  SharedState& st = shell.state;
  const int slot = Floor(st.windows.refA[window]);
  if (!IsTaskSlot(slot)) return;
  if (st.windows.title[window] == "script") {
    if (StateOf(shell, slot) == kTaskWaiting) SetTaskState(shell, slot, kTaskActive);
  } else if (st.windows.title[window] == "scriptfehler") {
    // The ended task's windows go with its error message, in one cascade of closes.
    const float cascade = st.sys(sysCloseRequest);
    st.sys(sysCloseRequest) = 1;
    for (int w = 1; w <= kWindowSlots; ++w) {
      if (st.windows.kind[w] == kKindScriptWindow && Floor(st.windows.refA[w]) == slot) {
        CloseWindow(shell, w);
      }
    }
    st.sys(sysCloseRequest) = cascade;
  }
}

}  // namespace verox
