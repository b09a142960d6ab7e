/*
 * Draws a list of windows, lets a click pick one of them, and closes the picked window or the list
 * itself. Each step of WindowManager first fits the height to the number of used slots, then, on a
 * left click, tries the rows and after them the two buttons. The pick is kept in refA of the
 * list's own slot: ChooseRow writes it, CloseChosen clears it and the drawing reads it. Drawing
 * and hit testing both place rows with Listed and RowBottom, so a change to either moves picture
 * and click area together.
 */
#include "system/window_manager.h"

#include "base/rounding.h"
#include "platform/video.h"
#include "screen/background.h"
#include "screen/frame_style.h"
#include "screen/text.h"
#include "screen/widgets.h"
#include "screen/window_content.h"
#include "screen/windows.h"

namespace verox {
namespace {

constexpr int kButtonWidth = 45;
constexpr int kButtonHeight = 20;
constexpr int kButtonY = 10;
constexpr int kCloseX = 10;
constexpr int kCancelX = 165;
constexpr int kRowX = 10;
constexpr int kChosenColour = 4;
constexpr int kRowColour = kDefaultTextColour;

bool Listed(const SharedState& st, int w) {
  return st.windows.kind[w] != kKindFree && st.windows.shown[w] != kClosed;
}

// The bottom of row k (from 1): 20 k + 20 below the window's top.
int RowBottom(const SharedState& st, int manager, int k) {
  // y is the lower edge and grows upward. With n slots in use the height is 80 + 20n, so row n has
  // its bottom 60 above y, clear of the buttons, which end at 30.
  return st.windows.y[manager] + st.windows.height[manager] - 20 * k - 20;
}

bool Inside(int value, int low, int high) {
  return value >= low && value <= high;
}

bool OnButton(const SharedState& st, int manager, int buttonX) {
  const int x = st.windows.x[manager] + buttonX;
  const int y = st.windows.y[manager] + kButtonY;
  return Inside(st.mouseX, x, x + kButtonWidth) && Inside(st.mouseY, y, y + kButtonHeight);
}

void PressButtonAt(Shell& shell, int manager, int buttonX) {
  const WindowTable& t = shell.state.windows;
  PressButton(shell, t.x[manager] + buttonX, t.y[manager] + kButtonY, kButtonWidth, kButtonHeight);
}

void DrawButton(Shell& shell, int manager, int buttonX, std::string_view label) {
  const WindowTable& t = shell.state.windows;
  const int x = t.x[manager] + buttonX;
  const int y = t.y[manager] + kButtonY;
  DrawButtonFace(shell, x, y, kButtonWidth, kButtonHeight);
  // The label stands right of the small face, as in the menus.
  DrawTextAt(shell, x + kButtonWidth + 2, y + 1, label, kRowColour, kNoColour);
}

// The heading fits between the title bar of any frame and the first row only in the
// small letters.
void DrawHeading(Shell& shell, int manager) {
  SharedState& st = shell.state;
  const float small = st.sys(sysSmallText);
  st.sys(sysSmallText) = 1;
  DrawTextAt(shell, st.windows.x[manager] + 2, RowBottom(st, manager, 0) - 4, "Window manager",
             kRowColour, kNoColour);
  st.sys(sysSmallText) = small;
}

// The chosen window is gone when another way closed it meanwhile.
int ChosenWindow(const SharedState& st, int manager) {
  // refA is a float and may name a slot emptied since, so it is rounded and range-checked before
  // Listed uses it as an index.
  const int chosen = Nearest(st.windows.refA[manager]);
  return chosen >= 1 && chosen <= kWindowSlots && Listed(st, chosen) ? chosen : 0;
}

void FollowWindowCount(Shell& shell, int manager) {
  SharedState& st = shell.state;
  const int height = WindowManagerHeight(shell);
  const int old = st.windows.height[manager];
  if (height == old) return;
  st.windows.height[manager] = static_cast<int16_t>(height);
  // Grown past the top of the screen, it moves down, with room for what its frame draws
  // above its top, as it opened: its title strip, heading and rows stay in sight.
  int16_t& y = st.windows.y[manager];
  const int top = Video::kHeight - CurrentFrameStyle(shell).reachAbove;
  // With top 460 and y 300, growing from 140 to 180 would reach 480, so y becomes 280. A window
  // that moved or shrank uncovers pixels outside its new area, which redrawing the window alone
  // would leave stale.
  if (y + height > top) {
    y = static_cast<int16_t>(top - height);
    DrawBackground(shell);
  } else if (height > old) {
    RedrawCurrentWindow(shell);
  } else {
    DrawBackground(shell);
  }
}

void ChooseRow(Shell& shell, int manager) {
  SharedState& st = shell.state;
  int k = 0;
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (!Listed(st, w)) continue;
    const int bottom = RowBottom(st, manager, ++k);
    // The hit bands are 16 pixels high and 20 apart, so a click matches at most one row, and one
    // in the gap between rows matches none. The row already chosen is passed over, which saves a
    // redraw.
    if (w == Nearest(st.windows.refA[manager]) || !Inside(st.mouseY, bottom, bottom + 15)) {
      continue;
    }
    st.windows.refA[manager] = static_cast<float>(w);
    RedrawCurrentWindow(shell);
    return;
  }
}

// The list contains its own window too, so chosen may equal manager; the list is then not
// activated again after the close.
void CloseChosen(Shell& shell, int manager) {
  SharedState& st = shell.state;
  const int chosen = ChosenWindow(st, manager);
  st.windows.refA[manager] = 0;
  if (chosen == 0) {
    RedrawCurrentWindow(shell);
    return;
  }
  PressButtonAt(shell, manager, kCloseX);
  // Takes off the closed window's row in advance, so that FollowWindowCount finds the height
  // already right once the slot is free.
  st.windows.height[manager] = static_cast<int16_t>(st.windows.height[manager] - 20);
  st.sys(sysDrawSuspended) = 0;
  CloseWindow(shell, chosen);
  // The list stays in front for the next choice, as it was before the close.
  if (chosen != manager) ActivateWindow(shell, manager);
}

}  // namespace

int WindowManagerHeight(const Shell& shell) {
  int n = 0;
  for (int w = 1; w <= kWindowSlots; ++w) n += shell.state.windows.kind[w] != kKindFree;
  return 80 + 20 * n;
}

std::string WindowManagerRow(const Shell& shell, int window) {
  const auto& listTitle = WindowKindOf(shell, window).listTitle;
  const std::string row = listTitle ? listTitle(shell, window) : "Fenster";
  return row.substr(0, kWindowManagerRowLength);
}

void DrawWindowManagerContent(Shell& shell, int manager) {
  const SharedState& st = shell.state;
  DrawHeading(shell, manager);
  const int chosen = Nearest(st.windows.refA[manager]);
  int k = 0;
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (!Listed(st, w)) continue;
    DrawTextAt(shell, st.windows.x[manager] + kRowX - 8, RowBottom(st, manager, ++k) - 1,
               WindowManagerRow(shell, w), w == chosen ? kChosenColour : kRowColour, kNoColour);
  }
  if (chosen != 0) DrawButton(shell, manager, kCloseX, "Close window");
  DrawButton(shell, manager, kCancelX, "Cancel");
}

void WindowManager(Shell& shell) {
  SharedState& st = shell.state;
  const int manager = st.currentWindow;
  FollowWindowCount(shell, manager);
  if (!st.clickState.left) return;
  const int x = st.windows.x[manager];
  if (Inside(st.mouseX, x + kRowX, x + st.windows.width[manager])) ChooseRow(shell, manager);
  // A click that has just chosen a row cannot also press this button, because the rows lie above
  // it.
  if (st.windows.refA[manager] != 0 && OnButton(st, manager, kCloseX)) {
    CloseChosen(shell, manager);
  } else if (OnButton(st, manager, kCancelX)) {
    PressButtonAt(shell, manager, kCancelX);
    CloseWindow(shell, manager);
  }
}

}  // namespace verox
