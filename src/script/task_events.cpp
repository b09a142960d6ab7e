#include "script/task_events.h"

#include "base/rounding.h"
#include "screen/mouse.h"
#include "screen/widgets.h"
#include "screen/windows.h"
#include "script/script_drawing.h"
#include "script/state_codec.h"
#include "script/task_slots.h"
#include "script/variables.h"

namespace verox {
namespace {

constexpr int kKeyRepeats = 10;

bool IsInputField(const ButtonEntry& entry) {
  return entry.name.starts_with("input");
}

bool DialogOpenFor(const Shell& shell, int window) {
  const WindowTable& t = shell.state.windows;
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (t.kind[w] == kKindInputDialog && AskerOfWindow(shell.state, w) == window) return true;
  }
  return false;
}

void TakeAnswers(Step& step) {
  const int w = step.task.taskWindow;
  WindowTable& t = step.shell.state.windows;
  for (int b = 1; b <= kButtonEntries; ++b) {
    ButtonEntry& input = step.task.buttons[b];
    if (!IsInputField(input) || input.clicked != 1 || DialogOpenFor(step.shell, w)) continue;
    input.clicked = 0;
    if (w == 0 || t.kind[w] != kKindScriptWindow) continue;
    // A dialog closed without its answer leaves the variable as it was.
    if (t.content[w] != kAwaitingAnswer) {
      SetVariable(step, FindVariable(step, input.name.substr(5)), t.content[w]);
    }
    t.content[w].clear();
  }
}

bool Hit(const Shell& shell, int window, const ButtonEntry& entry) {
  const SharedState& st = shell.state;
  const int x = st.windows.x[window] + entry.x, y = st.windows.y[window] + entry.y;
  return st.mouseX >= x && st.mouseX <= x + ButtonWidth(entry) && st.mouseY >= y &&
         st.mouseY <= y + ButtonHeight(entry);
}

bool AwaitingAnswer(const TaskState& task) {
  for (int b = 1; b <= kButtonEntries; ++b) {
    if (IsInputField(task.buttons[b]) && task.buttons[b].clicked == 1) return true;
  }
  return false;
}

void OpenInputDialog(Step& step, ButtonEntry& input) {
  Shell& shell = step.shell;
  if (AwaitingAnswer(step.task) || !HasFreeWindowSlot(shell)) return;
  OpenWindow(shell, {.kind = kKindInputDialog,
                     .x = 100,
                     .y = 200,
                     .width = 480,
                     .height = 40,
                     .refA = AskerRef(step.window)});
  shell.state.windows.content[step.window] = kAwaitingAnswer;
  input.clicked = 1;
  // The click was the input field's: the focus step of this cycle must not take it for a
  // click beside the dialog and make the window under the pointer current again.
  shell.state.clickState.left = false;
}

}  // namespace

void TakeKey(Step& step) {
  std::string& buffer = step.task.keyBuffer;
  const std::string& key = step.shell.state.lastKey;
  if (!key.empty()) {
    for (int k = 0; k < kKeyRepeats; ++k) buffer += key;
    if (buffer.size() > kMaxTextLength) buffer.erase(0, buffer.size() - kMaxTextLength);
  }
  if (!buffer.empty()) buffer.erase(0, 1);
}

void HandleClicks(Step& step) {
  TakeAnswers(step);
  Shell& shell = step.shell;
  const SharedState& st = shell.state;
  const int w = step.window;
  if (!st.clickState.left || w == 0 || st.currentWindow != w || st.windows.shown[w] != kOpen) {
    return;
  }
  for (int b = 1; b <= kButtonEntries; ++b) {
    ButtonEntry& entry = step.task.buttons[b];
    if (entry.name.empty() || !Hit(shell, w, entry)) continue;
    if (IsInputField(entry)) {
      OpenInputDialog(step, entry);
    } else {
      PressButton(shell, st.windows.x[w] + entry.x, st.windows.y[w] + entry.y, ButtonWidth(entry),
                  ButtonHeight(entry));
      entry.clicked = 1;
    }
    WaitLeftRelease(shell);
    return;
  }
}

}  // namespace verox
