// create.window, close.window, redraw, clear, msg.box, define, create.shortcut and
// helptext: the statements that open and steer the task's script window.

#include "base/rounding.h"
#include "screen/background.h"
#include "screen/clipping.h"
#include "screen/cursor.h"
#include "screen/mouse.h"
#include "screen/window_content.h"
#include "screen/window_frame.h"
#include "screen/windows.h"
#include "script/operands.h"
#include "script/script.h"
#include "script/script_drawing.h"
#include "script/script_error.h"
#include "script/script_text.h"
#include "script/statement_handlers.h"
#include "script/task_files.h"
#include "script/task_slots.h"

namespace verox {
namespace {

// A statement that needs a window of its own when none is free runs again at the next
// step, so it waits for one instead of being lost.
bool WaitForWindowSlot(Step& step) {
  if (HasFreeWindowSlot(step.shell)) return false;
  step.task.programCounter -= 1;
  return true;
}

}  // namespace

void RunCreateWindow(Step& step, const Operands& o) {
  Shell& shell = step.shell;
  SharedState& st = shell.state;
  const int width = IntegerOf(o[1].text), height = IntegerOf(o[2].text);
  if (width < 0 || height < 0) throw ScriptFault{kErrValueOutOfRange};
  const int tty = TerminalOf(shell, step.slot);
  if (tty == st.currentTty && WaitForWindowSlot(step)) return;
  st.sys(sysScriptWindowTask) = static_cast<float>(st.currentTask);
  step.task.windowTitle = o[0].text;
  // The window shows its graphics list as it opens: an empty one.
  step.graphics = "";
  WriteGraphicsList(shell, step.slot, "");
  int window = 0;
  const auto open = [&] {
    if (!HasFreeWindowSlot(shell)) return;
    OpenWindow(shell, {.kind = kKindScriptWindow,
                       .x = Nearest(st.mouseX - width / 2.0),
                       .y = Nearest(st.mouseY - height / 2.0),
                       .width = width,
                       .height = height,
                       .refA = TaskRef(step.slot)});
    window = Floor(st.sys(sysLastWindow));
  };
  if (tty == st.currentTty) {
    open();
    step.window = window;
  } else {
    // The window opens in the scene of the task's terminal, where it is when the user
    // switches there; nothing is drawn meanwhile.
    Services& scenes = shell.services;
    const int shown = st.currentTty;
    st.sys(sysDrawSuspended) = 1;
    scenes.saveScene(shell, shown);
    scenes.loadScene(shell, tty);
    open();
    scenes.saveScene(shell, tty);
    st.sys(sysDrawSuspended) = 0;
    scenes.loadScene(shell, shown);
    // Opening drew the window over the screen shown; the shown scene is drawn again.
    DrawBackground(shell);
  }
  step.task.taskWindow = window;
}

void RunCloseWindow(Step& step, const Operands&) {
  for (int b = 1; b <= kButtonEntries; ++b) step.task.buttons[b] = {};
  step.graphics = "";
  if (step.window == 0) return;
  const int window = step.window;
  step.window = step.task.taskWindow = 0;
  // Closing a script window ends its task.
  SetTaskState(step.shell, step.slot, 0);
  CloseWindow(step.shell, window);
}

void RunRedraw(Step& step, const Operands&) {
  if (!IsDrawable(step.shell, step.window)) return;
  SharedState& st = step.shell.state;
  // Only the part that can be seen, as the windows lie before the window is made current.
  const ScreenClipScope visible(step.shell, VisiblePartOf(step.shell, step.window));
  const int16_t previous = st.currentWindow;
  st.currentWindow = static_cast<int16_t>(step.window);
  HideCursor(step.shell);
  DrawWindowContent(step.shell);
  DrawWindowFrame(step.shell, step.window);
  ShowCursor(step.shell);
  st.currentWindow = previous;
}

void RunClear(Step& step, const Operands&) {
  step.graphics = "";
}

void RunMsgBox(Step& step, const Operands& o) {
  if (WaitForWindowSlot(step)) return;
  WindowSpec message = MessageSpec(o[0].text);
  message.refA = TaskRef(step.slot);
  message.title = "script";
  OpenWindow(step.shell, message);
  // A driver runs a call to its end; it cannot wait.
  if (!step.driverTask) SetTaskState(step.shell, step.slot, 2);
}

void RunDefine(Step& step, const Operands& o) {
  const int x = IntegerOf(o[1].text), y = IntegerOf(o[2].text);
  if (o[0].text == "mouseposition") {
    PlacePointer(step.shell, x, 480 - y);
  } else if (o[0].text == "windowposition" && step.window != 0) {
    WindowTable& t = step.shell.state.windows;
    if (x < 640) t.x[step.window] = static_cast<int16_t>(x);
    if (y < 480) t.y[step.window] = static_cast<int16_t>(y);
    DrawBackground(step.shell);
  }
}

void RunCreateShortcut(Step& step, const Operands& o) {
  Shell& shell = step.shell;
  SharedState& st = shell.state;
  const int x = IntegerOf(o[0].text), y = IntegerOf(o[1].text);
  const int icon = shell.services.createIcon(shell, 0);
  if (icon == 0) return;
  IconRecord& record = st.icons[icon];
  record.x = static_cast<int16_t>(x);
  record.y = static_cast<int16_t>(y);
  record.folder = 0;
  record.label = o[3].text;
  record.image = o[4].text;
  // The word that marks folder icons cannot be a shortcut's target.
  st.iconTarget[icon] = o[2].text == "Ordner" ? "ornder" : o[2].text;
  shell.services.saveIcon(shell, icon);
  DrawBackground(shell);
}

void RunHelpText(Step& step, const Operands& o) {
  const std::string name = "k" + o[0].text;
  for (int b = 1; b <= kButtonEntries; ++b) {
    ButtonEntry& button = step.task.buttons[b];
    if (button.name.empty() || AsciiLowerCase(button.name) != name) continue;
    std::string size = button.sizeText.substr(0, 6);
    size.resize(6, ' ');
    button.sizeText = size + o[1].text.substr(0, 10);
    return;
  }
}

}  // namespace verox
