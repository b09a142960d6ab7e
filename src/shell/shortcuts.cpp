/*
 * Looks up the last key read in a table and runs the command found there, at most one per cycle.
 * The commands take no argument but the Shell, so what they act on comes from the shared state,
 * chiefly the hot icon, the current window and the drag state. Entries marked as typed to scripts
 * give way when the current window belongs to a script that reads keys.
 */
#include "shell/shortcuts.h"

#include "base/rounding.h"
#include "desktop/drag_and_drop.h"
#include "desktop/remove_icon.h"
#include "platform/machine.h"
#include "screen/background.h"
#include "screen/mouse.h"
#include "screen/windows.h"
#include "script/script.h"
#include "settings/create_icon.h"
#include "shell/dispatch.h"
#include "shell/per_cycle_events.h"
#include "shell/screenshot.h"

namespace verox {
namespace {

void CancelDragKey(Shell& shell) {
  if (shell.state.dragState != DragPhase::Idle) CancelDrag(shell);
}

void Swallow(Shell&) {}

// Does nothing without a hot icon. After the removal the number no longer stands for that icon, so
// it is cleared before a later step or key can use it.
void RemoveHotIcon(Shell& shell) {
  SharedState& st = shell.state;
  if (st.hotIcon == 0) return;
  RemoveIcon(shell, st.hotIcon);
  st.hotIcon = 0;
  st.openFolder = 0;
  DrawBackground(shell);
}

// Each comparison adds 1 or 0. Slot 0, the desktop, is not counted.
int WindowsInUse(const SharedState& st) {
  int n = 0;
  for (int w = 1; w <= kWindowSlots; ++w) n += st.windows.kind[w] != kKindFree;
  return n;
}

void WindowManager(Shell& shell) {
  SharedState& st = shell.state;
  // The height allows 20 for each window and 100 besides, so three windows give 160. The count is
  // taken before the call, so the new window is not in it.
  OpenWindow(shell, {.kind = kKindWindowManager, .height = 20 * WindowsInUse(st) + 100});
  // Must be read after OpenWindow, because the lines below take the current window to be the one
  // just opened.
  const int w = st.currentWindow;
  // Window and pointer heights run in opposite directions, hence the subtraction: a window at y
  // 100 puts the pointer at 480 - 150 = 330.
  PlacePointer(shell, st.windows.x[w] + 50, 480 - (st.windows.y[w] + 50));
  // Runs the handler at once instead of leaving it to the dispatch step at the end of the cycle.
  Dispatch(shell);
}

void ScriptManager(Shell& shell) {
  SharedState& st = shell.state;
  // The hot icon's number is the task it shows chosen at first.
  OpenWindow(shell, {.kind = kKindScriptManager,
                     .width = 400,
                     .height = Nearest(20 * st.sys(sysTaskCount) + 100),
                     .refA = TaskRef(st.hotIcon)});
}

void NewLink(Shell& shell) {
  CreateIcon(shell, 0);
}

// Writes the prefixes that Paste looks for, so the two must change together. A file manager gives
// its folder; the hot icon is taken only on the desktop or in a folder window. When neither
// applies, the clipboard keeps its old text.
void Copy(Shell& shell) {
  SharedState& st = shell.state;
  const int w = st.currentWindow;
  const int kind = st.windows.kind[w];
  if (kind == kKindFileManager) st.clipboard = "DRDR:" + st.windows.content[w];
  if (st.hotIcon != 0 && (w == 0 || kind == kKindFolder)) {
    st.clipboard = "Icon:" + std::to_string(st.hotIcon);
  }
}

void Properties(Shell& shell) {
  if (shell.state.hotIcon != 0) {
    OpenWindow(shell, {.kind = kKindIconProperties, .refA = IconRef(shell.state.hotIcon)});
  }
}

void StartHotIcon(Shell& shell) {
  SharedState& st = shell.state;
  // A folder icon holds a marker in place of a command, so there is nothing to launch for it.
  if (st.hotIcon != 0 && st.iconTarget[st.hotIcon] != kFolderTarget) {
    shell.services.launchTask(shell, st.iconTarget[st.hotIcon]);
  }
}

// Leaves the main loop by exception, with status 0 and no message for the host.
[[noreturn]] void EndProgram(Shell&) {
  throw ProgramEnd{0, {}};
}

void NewFolder(Shell& shell) {
  CreateIcon(shell, 1);
}

// Keeps to one control panel: if a slot already holds one, the key has no effect. The test goes by
// kind alone, so a panel that is not shown counts too.
void ControlPanel(Shell& shell) {
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (shell.state.windows.kind[w] == kKindControlPanel) return;
  }
  OpenWindow(shell, {.kind = kKindControlPanel, .x = 100, .y = 100, .width = 400, .height = 300});
}

void ColourSelection(Shell& shell) {
  OpenWindow(shell, {.kind = kKindColourSelection, .width = 300, .height = 140});
}

// The table calls its commands with the Shell alone, so the terminal number is fixed at compile
// time, giving one function per terminal.
template <int N>
void Terminal(Shell& shell) {
  SwitchTerminal(shell, N);
}

constexpr KeyText Char(char code) {
  return KeyText::Character(code);
}
constexpr KeyText Fn(int n) {
  return KeyText::Extended(scan::Function(n));
}

constexpr bool kTypedToScripts = true;

// Searched from the top, and the first match wins: a second entry for the same key would never be
// reached. One command may have several keys, as the information window does.
constexpr Shortcut kShortcuts[] = {
    {Char(keycode::kEsc), "cancel a drag", CancelDragKey},
    {Fn(1), "terminal 1", Terminal<1>},
    {Fn(2), "terminal 2", Terminal<2>},
    {Fn(3), "terminal 3", Terminal<3>},
    {Fn(4), "terminal 4", Terminal<4>},
    {Char('a'), "nothing", Swallow, kTypedToScripts},
    {KeyText::Extended(scan::kDelete), "remove the icon", RemoveHotIcon, kTypedToScripts},
    {Char('\xd2'), "information", ShowInformationWindow},
    {Fn(6), "information", ShowInformationWindow},
    {Char('\xf8'), "version", ShowVersionWindow},
    {Fn(11), "window manager", WindowManager},
    {Fn(12), "script manager", ScriptManager},
    {Char('n'), "new link", NewLink, kTypedToScripts},
    {Fn(10), "screenshot", TakeScreenshot},
    {Char(keycode::Ctrl('C')), "copy", Copy},
    {Char(keycode::Ctrl('P')), "paste", Paste},
    {Char(keycode::kTab), "icon properties", Properties},
    {Char('e'), "start the icon", StartHotIcon, kTypedToScripts},
    {Char(keycode::Ctrl('V')), "end the program", EndProgram},
    {Char('o'), "new folder", NewFolder, kTypedToScripts},
    {Char('v'), "keyboard move", KeyboardMove, kTypedToScripts},
    {Char(keycode::Ctrl('S')), "control panel", ControlPanel},
    {Char('f'), "colour selection", ColourSelection, kTypedToScripts},
    {Char(keycode::Ctrl('R')), "redraw", DrawBackground},
};

}  // namespace

std::span<const Shortcut> Shortcuts() {
  return kShortcuts;
}

// The comparison is exact, so 'N' does not find the entry for 'n'. A key without an entry gives
// null, which the caller must check.
const Shortcut* FindShortcut(std::string_view key) {
  for (const Shortcut& shortcut : kShortcuts) {
    if (shortcut.key.text() == key) return &shortcut;
  }
  return nullptr;
}

void HandleShortcuts(Shell& shell) {
  SharedState& st = shell.state;
  if (st.lastKey.empty()) return;
  const Shortcut* shortcut = FindShortcut(st.lastKey);
  if (shortcut == nullptr) return;
  // The task has seen the key already (the tasks step first); a letter it reads is
  // typed to it, not a command to the desktop.
  if (shortcut->typedToScripts && ScriptWindowReadsKeys(shell, st.currentWindow)) return;
  shortcut->act(shell);
}

}  // namespace verox
