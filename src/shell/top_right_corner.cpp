/*
 * Turns left clicks into actions at the upper right of the screen while no window is current; y
 * grows upwards. One spot opens the system menu, and one below it toggles the list of minimised
 * windows. While sysMinimisedList is 1, other clicks are looked up as list entries, and a hit
 * restores that window.
 */
#include "screen/background.h"
#include "screen/cursor.h"
#include "screen/desktop_redraw.h"
#include "screen/mouse.h"
#include "screen/windows.h"
#include "shell/per_cycle_events.h"

namespace verox {
namespace {

void ToggleMinimisedList(Shell& shell) {
  SharedState& st = shell.state;
  float& open = st.sys(sysMinimisedList);
  open = open == 1 ? 0 : 1;
  if (open == 0) {
    DrawBackground(shell);
  } else {
    HideCursorWhenReady(shell);
    DrawMinimisedList(shell);
    ShowCursorWhenReady(shell);
  }
  // Waiting for the release keeps one long press from toggling the list again in the next cycle.
  WaitLeftRelease(shell);
}

// A window taken back from the list comes to the front as the current window.
void Restore(Shell& shell, int w) {
  SharedState& st = shell.state;
  st.windows.shown[w] = kOpen;
  BringToFront(st, w);
  st.currentWindow = static_cast<int16_t>(w);
  DrawBackground(shell);
}

}  // namespace

void HandleTopRightCorner(Shell& shell) {
  SharedState& st = shell.state;
  if (!st.clickState.left || st.currentWindow != 0) return;
  const int x = st.mouseX;
  const int y = st.mouseY;
  if (x >= 630 && y >= 470) {
    WaitLeftRelease(shell);
    OpenWindow(shell, {.kind = kKindSystemMenu});
  } else if (x >= 630 && y >= 430 && y <= 440) {
    ToggleMinimisedList(shell);
  } else if (st.sys(sysMinimisedList) == 1) {
    if (const int w = MinimisedWindow(st, MinimisedEntryAt(x, y)); w != 0) Restore(shell, w);
  }
}

}  // namespace verox
