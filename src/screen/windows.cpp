#include "screen/windows.h"

#include <algorithm>

#include "base/rounding.h"
#include "screen/background.h"
#include "screen/mouse.h"
#include "screen/window_content.h"
#include "screen/window_frame.h"

namespace verox {
namespace {

int LowestFreeSlot(const Shell& shell) {
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (shell.state.windows.kind[w] == kKindFree) return w;
  }
  return 0;
}

// The steps of every opening, even without a free slot: the shared strings and values of
// a new window cleared, the window opened last activated.
void FinishOpening(Shell& shell) {
  SharedState& st = shell.state;
  for (const SystemString s : {strNewWindowText, strIconMenuEntries, strNewWindowArgument}) {
    st.systemStrings[s].clear();
  }
  // No picture request is pending either.
  for (const SystemValue v :
       {sysScriptWindowTask, sysNewWindowValue, sysImageDraw, sysImageX, sysImageY}) {
    st.sys(v) = 0;
  }
  ActivateWindow(shell, Floor(st.sys(sysLastWindow)));
}

// A window opens wholly on the screen (pixels 1 to 640 and 1 to 480), with room above its
// top for what its frame draws there: it is moved in, and made smaller only where it is
// larger than the screen. A title bar off the screen could neither be dragged nor take
// a click on its buttons.
void KeepOnScreen(WindowPlace& place, int reachAbove) {
  constexpr int kScreenWidth = 640, kScreenHeight = 480;
  place.width = std::min(place.width, kScreenWidth - 1);
  place.height = std::min(place.height, kScreenHeight - 1 - reachAbove);
  place.x = std::max(1, std::min(place.x, kScreenWidth - place.width));
  place.y = std::max(1, std::min(place.y, kScreenHeight - reachAbove - place.height));
}

}  // namespace

void OpenWindow(Shell& shell, const WindowSpec& spec) {
  SharedState& st = shell.state;
  if (const int i = LowestFreeSlot(shell); i != 0) {
    WindowTable& t = st.windows;
    WindowPlace place{
        .x = spec.x == 0 ? st.mouseX - 3 : spec.x,
        .y = spec.y == 0 ? st.mouseY - 3 : spec.y,
        .width = spec.width == 0 ? 300 : spec.width,
        .height = (spec.height == 0 ? 200 : spec.height) + OpenHeightAllowance(shell)};
    t.kind[i] = spec.kind;
    if (const auto& placeOfKind = WindowKindOf(shell, i).place) placeOfKind(shell, spec, place);
    KeepOnScreen(place, CurrentFrameStyle(shell).reachAbove);
    t.x[i] = static_cast<int16_t>(place.x);
    t.y[i] = static_cast<int16_t>(place.y);
    t.width[i] = static_cast<int16_t>(place.width);
    t.height[i] = static_cast<int16_t>(place.height);
    st.sys(sysLastWindow) = static_cast<float>(i);
    t.refA[i] = spec.refA.value;
    t.refB[i] = spec.refB;
    t.content[i] = spec.content;
    t.title[i] = spec.title;
    t.shown[i] = kOpen;
    // Presses made while the window came up (in a program's screen, say) were before it.
    TakeLeftPresses(shell);
    st.openedAtPress[i] = st.leftPress.count;
    if (const auto& onOpen = WindowKindOf(shell, i).onOpen) {
      try {
        onOpen(shell, i, spec);
      } catch (...) {
        // Input fields that could not be filled (a folder that cannot be listed) still
        // leave a window that opens and can be used or closed.
        FinishOpening(shell);
        throw;
      }
    }
  }
  FinishOpening(shell);
}

bool PressCameAfterOpening(const SharedState& st, int window) {
  return window == 0 || st.openedAtPress[window] < st.leftPress.count;
}

void ActivateWindow(Shell& shell, int window) {
  SharedState& st = shell.state;
  const int previous = st.currentWindow;
  st.currentWindow = static_cast<int16_t>(window);
  BringToFront(st, window);
  DrawWindowFrame(shell, previous);
  DrawWindowContent(shell);
  DrawWindowFrame(shell, window);
}

void ChangeWindowKind(Shell& shell, int window, int kind) {
  SharedState& st = shell.state;
  if (st.focusControl != 0 && st.controls[st.focusControl].window == window) st.focusControl = 0;
  RemoveControlsOfWindow(st, window);
  st.windows.kind[window] = static_cast<int16_t>(kind);
  if (const auto& onOpen = WindowKindOf(shell, window).onOpen) {
    onOpen(shell, window, SpecOfWindow(st, window));
  }
  RedrawCurrentWindow(shell);
}

void ShowMessageWindow(Shell& shell, int x, int y, int width, int height,
                       const std::string& content) {
  OpenWindow(
      shell,
      {.kind = kKindMessage, .x = x, .y = y, .width = width, .height = height, .content = content});
  if (const auto& handler = WindowKindOf(shell, shell.state.currentWindow).handler) handler(shell);
}

WindowSpec MessageSpec(const std::string& content) {
  return {
      .kind = kKindMessage, .x = 160, .y = 160, .width = 300, .height = 160, .content = content};
}

void CloseWindow(Shell& shell, int window) {
  SharedState& st = shell.state;
  float& cascade = st.sys(sysCloseRequest);
  if (cascade != 1) cascade = 0;
  if (window == 0) return;
  st.clickState.left = false;
  if (const auto& onClose = WindowKindOf(shell, window).onClose) onClose(shell, window);
  RemoveControlsOfWindow(st, window);
  st.focusControl = 0;
  ClearWindowSlot(st.windows, window);
  st.currentWindow = 0;
  st.openFolder = 0;
  if (cascade != 1) DrawBackground(shell);
}

}  // namespace verox
