// The buttons in the title bars, where each frame style draws them (window_frame.h):
//   VEROX DC and Simple: close, move and minimise at the right end, 20 pixels apart;
//   MacOS X: close, minimise and move at the left end, 16 pixels apart;
//   Plex: close at the right end of the title strip, minimise at its left end, both
//   highlighted while the pointer is over them in the current window.

#include "desktop/drag_start.h"
#include "screen/background.h"
#include "screen/cursor.h"
#include "screen/mouse.h"
#include "screen/palette.h"
#include "screen/window_frame.h"
#include "screen/windows.h"
#include "shell/per_cycle_events.h"

namespace verox {
namespace {

constexpr int kHoverColour = 42;
constexpr int kMarkColour = 15;

bool Within(int value, int low, int high) {
  return value >= low && value <= high;
}

bool UnderMouse(const SharedState& st, int w) {
  const WindowTable& t = st.windows;
  return t.shown[w] == kOpen && Within(st.mouseX, t.x[w], t.x[w] + t.width[w]) &&
         Within(st.mouseY, t.y[w], t.y[w] + t.height[w] + 11);
}

// The front-most window under the pointer: a window hidden behind another one does not
// take the click on its buttons.
int FrontWindowUnderMouse(const SharedState& st) {
  for (int k = 1; k <= kWindowSlots; ++k) {
    const int w = st.zOrder[k];
    if (st.windows.kind[w] != kKindFree && UnderMouse(st, w)) return w;
  }
  return 0;
}

bool Clicked(const SharedState& st) {
  return st.clickState.left;
}

void Minimise(Shell& shell, int w) {
  SharedState& st = shell.state;
  st.windows.shown[w] = kMinimised;
  st.currentWindow = 0;
  st.openFolder = 0;
  DrawBackground(shell);
}

bool Movable(const SharedState& st, int w) {
  const int kind = st.windows.kind[w];
  return st.dragState == DragPhase::Idle && kind != kKindSystemMenu && kind != kKindControlPanel;
}

void MoveByButton(Shell& shell, int w, int offsetX) {
  if (!Movable(shell.state, w)) return;
  StartWindowDrag(shell, w, DragHold::ButtonHeld, offsetX);
  WaitLeftRelease(shell);
}

void RightButtons(Shell& shell, int w) {
  const SharedState& st = shell.state;
  const WindowTable& t = st.windows;
  if (!Clicked(st) || st.mouseY < t.y[w] + t.height[w] - 10) return;
  const int right = t.x[w] + t.width[w];
  if (Within(st.mouseX, right - 10, right)) {
    CloseWindow(shell, w);
  } else if (Within(st.mouseX, right - 30, right - 20)) {
    MoveByButton(shell, w, right - st.mouseX);
  } else if (Within(st.mouseX, right - 50, right - 40)) {
    Minimise(shell, w);
  }
}

void LeftButtons(Shell& shell, int w) {
  const SharedState& st = shell.state;
  const WindowTable& t = st.windows;
  const int top = t.y[w] + t.height[w];
  if (!Clicked(st) || !Within(st.mouseY, top - 11, top + 5)) return;
  const int k = (st.mouseX - t.x[w]) / 16;
  if (st.mouseX < t.x[w] || k > 2) return;
  if (k == 0) {
    CloseWindow(shell, w);
  } else if (k == 1) {
    Minimise(shell, w);
  } else if (Movable(st, w)) {
    StartWindowDrag(shell, w, DragHold::ButtonHeld, t.width[w] - 32);
  }
  WaitLeftRelease(shell);
}

// Plex: the two marks of the title strip, highlighted under the pointer.
struct PlexButton {
  SystemValue slot;  // lit while the pointer is over it
  bool (*over)(const SharedState&, int w);
  void (*draw)(Shell&, int w, int colour);
  void (*press)(Shell&, int w);
};

bool OverClose(const SharedState& st, int w) {
  const WindowTable& t = st.windows;
  const int right = t.x[w] + t.width[w];
  const int top = t.y[w] + t.height[w];
  return Within(st.mouseX, right - 26, right - 12) && Within(st.mouseY, top - 3, top + 10);
}

bool OverMinimise(const SharedState& st, int w) {
  const WindowTable& t = st.windows;
  const int top = t.y[w] + t.height[w];
  return Within(st.mouseX, t.x[w] + 9, t.x[w] + 25) && Within(st.mouseY, top - 5, top + 15);
}

constexpr PlexButton kPlexButtons[] = {
    {sysHoverClose, OverClose, DrawPlexCloseMark, CloseWindow},
    {sysHoverOther, OverMinimise, DrawPlexMinimiseMark, Minimise},
};

void DrawMark(Shell& shell, const PlexButton& button, int w, int colour) {
  HideCursorWhenReady(shell);
  button.draw(shell, w, colour);
  ShowCursorWhenReady(shell);
}

// The highlight belongs to the current window; a mark lit there goes out when the
// pointer leaves it, whichever window the pointer is over now.
void PlexHover(Shell& shell, int under) {
  SharedState& st = shell.state;
  const int current = st.currentWindow;
  for (const PlexButton& button : kPlexButtons) {
    const bool over = under != 0 && under == current && button.over(st, current);
    float& lit = st.sys(button.slot);
    if (over && lit != 1) {
      DrawMark(shell, button, current, kHoverColour);
      lit = 1;
    } else if (!over && lit == 1) {
      if (current != 0 && st.windows.kind[current] != kKindFree) {
        DrawMark(shell, button, current, kMarkColour);
      }
      lit = 0;
    }
  }
}

void PlexButtons(Shell& shell, int w) {
  if (!Clicked(shell.state)) return;
  for (const PlexButton& button : kPlexButtons) {
    if (button.over(shell.state, w)) {
      shell.state.sys(button.slot) = 0;
      button.press(shell, w);
      return;
    }
  }
}

}  // namespace

void HandleTitleBarButtons(Shell& shell) {
  const int w = FrontWindowUnderMouse(shell.state);
  switch (shell.state.themeStyle) {
    case kThemePlex:
      PlexHover(shell, w);
      if (w != 0) PlexButtons(shell, w);
      break;
    case kThemeVeroxDc:
    case kThemeSimple:
      if (w != 0) RightButtons(shell, w);
      break;
    case kThemeMacOsX:
      if (w != 0) LeftButtons(shell, w);
      break;
    default:
      break;
  }
}

}  // namespace verox
