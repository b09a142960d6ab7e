#include "screen/windows.h"

#include "base/rounding.h"
#include "screen/background.h"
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

void ClearSlot(SharedState& st, int w) {
  WindowTable& t = st.windows;
  t.content[w].clear();
  t.title[w].clear();
  t.refA[w] = 0;
  t.refB[w] = 0;
  t.kind[w] = 0;
  t.shown[w] = 0;
  t.x[w] = 0;
  t.y[w] = 0;
  t.width[w] = 0;
  t.height[w] = 0;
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

}  // namespace

void OpenWindow(Shell& shell, int kind, int x, int y, int width, int height, float refA, float refB,
                const std::string& content, const std::string& title) {
  SharedState& st = shell.state;
  if (const int i = LowestFreeSlot(shell); i != 0) {
    WindowTable& t = st.windows;
    width = width == 0 ? 300 : width;
    height = (height == 0 ? 200 : height) + OpenHeightAllowance(shell);
    x = x == 0 ? st.mouseX - 3 : x;
    y = y == 0 ? st.mouseY - 3 : y;
    if (kind == kKindSystemMenu) {
      // The system menu has its fixed place at the top right.
      y = 315;
      height = 165;
      const bool quickstart = st.sys(sysQuickstart) != 0;
      x = quickstart ? 340 : 500;
      width = quickstart ? 300 : 140;
    }
    if (x + width > 640) x = 640 - width;
    if (y + height > 480) y = 480 - height;
    t.kind[i] = static_cast<int16_t>(kind);
    t.x[i] = static_cast<int16_t>(x);
    t.y[i] = static_cast<int16_t>(y);
    t.width[i] = static_cast<int16_t>(width);
    t.height[i] = static_cast<int16_t>(height);
    st.sys(sysLastWindow) = static_cast<float>(i);
    t.refA[i] = refA;
    t.refB[i] = refB;
    t.content[i] = content;
    t.title[i] = title;
    t.shown[i] = kOpen;
    if (const auto& onOpen = WindowKindOf(shell, i).onOpen) {
      try {
        onOpen(shell, i);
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
  if (const auto& onOpen = WindowKindOf(shell, window).onOpen) onOpen(shell, window);
  RedrawCurrentWindow(shell);
}

void ShowMessageWindow(Shell& shell, int x, int y, int width, int height,
                       const std::string& content) {
  OpenWindow(shell, kKindMessage, x, y, width, height, 0, 0, content, "");
  if (const auto& handler = WindowKindOf(shell, shell.state.currentWindow).handler) handler(shell);
}

void CloseWindow(Shell& shell, int window) {
  SharedState& st = shell.state;
  float& cascade = st.sys(sysCloseRequest);
  if (cascade != 1) cascade = 0;
  if (window == 0) return;
  st.clickState.left = false;
  if (const auto& onClose = WindowKindOf(shell, window).onClose) onClose(shell, window);
  WindowTable& t = st.windows;
  if (t.kind[window] == kKindScriptWindow && cascade == 0) {
    cascade = 1;
    const float task = t.refA[window];
    for (int w = 1; w <= kWindowSlots; ++w) {
      if (t.kind[w] == kKindScriptWindow && t.refA[w] == task) CloseWindow(shell, w);
    }
    cascade = 0;
  }
  if (t.kind[window] == kKindFolder && st.selectedIcon != 0 &&
      st.icons[st.selectedIcon].folder == Floor(t.refA[window])) {
    st.selectedIcon = 0;
  }
  RemoveControlsOfWindow(st, window);
  st.focusControl = 0;
  ClearSlot(st, window);
  st.currentWindow = 0;
  st.openFolder = 0;
  if (cascade != 1) DrawBackground(shell);
}

}  // namespace verox
