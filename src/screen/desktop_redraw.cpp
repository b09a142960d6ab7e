#include "screen/desktop_redraw.h"

#include "screen/cursor.h"
#include "screen/desktop_icons.h"
#include "screen/primitives.h"
#include "screen/text.h"
#include "screen/widgets.h"
#include "screen/window_content.h"
#include "screen/window_frame.h"

namespace verox {
namespace {

constexpr int kWhite = 15;

// The list of minimised windows: entry k takes clicks from x 500 to 640 and y
// EntryBottom(k) to EntryBottom(k) + 16; its title stands 3 lines below that bottom.
constexpr int kListLeft = 500;
constexpr int kListRight = 640;
constexpr int kEntryLines = 16;
constexpr int kTitleBelowEntry = 3;

int EntryBottom(int k) {
  return 430 - kEntryLines * k;
}

void DrawWindowsBackToFront(Shell& shell) {
  SharedState& st = shell.state;
  const WindowTable& t = st.windows;
  const int16_t current = st.currentWindow;
  st.sys(sysBarRedraw) = 1;
  for (int position = kWindowSlots; position >= 1; --position) {
    const int w = st.zOrder[position];
    if (t.kind[w] == kKindFree || t.shown[w] != kOpen || w == current) continue;
    st.currentWindow = static_cast<int16_t>(w);
    DrawWindowContent(shell);
    st.currentWindow = current;
    DrawWindowFrame(shell, w);
  }
  st.sys(sysBarRedraw) = 0;
  if (current != 0 && t.kind[current] != kKindFree && t.shown[current] == kOpen) {
    DrawWindowContent(shell);
    DrawWindowFrame(shell, current);
  }
}

}  // namespace

void DrawMinimisedList(Shell& shell) {
  int n = 0;
  while (MinimisedWindow(shell.state, n + 1) != 0) ++n;
  // The face reaches from 5 lines below the last entry to the line below the first one's top.
  const int bottom = EntryBottom(n) - 5;
  DrawButtonFace(shell, kListLeft, bottom, kListRight - kListLeft, EntryBottom(0) - 1 - bottom);
  for (int k = 1; k <= n; ++k) {
    DrawTextAt(shell, kListLeft, EntryBottom(k) - kTitleBelowEntry,
               MinimisedTitle(shell, MinimisedWindow(shell.state, k)), kWhite, kNoColour);
  }
}

int MinimisedEntryAt(int x, int y) {
  if (x < kListLeft || x > kListRight) return 0;
  for (int k = 1; k <= kWindowSlots; ++k) {
    if (y >= EntryBottom(k) && y <= EntryBottom(k) + kEntryLines) return k;
  }
  return 0;
}

int MinimisedWindow(const SharedState& state, int k) {
  if (k < 1) return 0;
  const WindowTable& t = state.windows;
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (t.kind[w] != kKindFree && t.shown[w] == kMinimised && --k == 0) return w;
  }
  return 0;
}

std::string MinimisedTitle(const Shell& shell, int window) {
  const auto& title = WindowKindOf(shell, window).minimisedTitle;
  return title ? title(shell, window) : std::string();
}

void RedrawDesktop(Shell& shell) {
  SharedState& st = shell.state;
  if (st.sys(sysDrawSuspended) != 0) return;
  HideCursorWhenReady(shell);
  DrawCheckBox(shell, 630, 470, 1);
  FillRect(shell, 632, 475, 638, 475, 0);
  DrawCheckBox(shell, 630, 430, 1);
  if (st.sys(sysMinimisedList) == 1) DrawMinimisedList(shell);
  // The widgets and windows show the cursor again when they are done, with the screen
  // under it taken before what comes next: the icons and the banner, which draw on
  // their own, hide it first, or the next hide would put that old screen back over them.
  HideCursorWhenReady(shell);
  DrawDesktopIcons(shell);
  DrawWindowsBackToFront(shell);
  HideCursorWhenReady(shell);
  DrawTextAt(shell, 420, 3, "VEROX KD Alpha Build 0094", kWhite, kNoColour);
  ShowCursorWhenReady(shell);
}

}  // namespace verox
