/*
 * Opens, draws and serves the pop-up menu of one icon. OpenIconMenu reads the configurable entries
 * once and stores them encoded in the window's content; drawing and clicks decode that text, so a
 * later change to the menu file does not reach an open menu. Drawing and the click test both place
 * the buttons with ButtonY, and Act receives the number k of the button that was hit. Each branch
 * of Act closes the menu.
 */
#include "desktop/icon_menu.h"

#include <algorithm>

#include "base/rounding.h"
#include "desktop/drag_start.h"
#include "desktop/icon_menu_entries.h"
#include "desktop/open_icon.h"
#include "desktop/remove_icon.h"
#include "screen/text.h"
#include "screen/widgets.h"
#include "screen/window_frame.h"
#include "screen/windows.h"

namespace verox {
namespace {

constexpr int kWidth = 160;
constexpr int kButtonX = 10;
constexpr int kButtonWidth = 25;
constexpr int kButtonHeight = 15;
constexpr int kLabelX = 39;
constexpr int kRow = 20;

// Button k (0 = "Delete") of a menu with n configurable entries, from the bottom.
enum Entry : int { kDelete = 0, kProperties = 1, kMove = 2, kFirstConfigurable = 3 };
// With 2 configurable entries those are k 3 and 4, and this one is 5.
int OpenEntry(int n) {
  return n + kFirstConfigurable;
}
int ButtonY(int k) {
  return 10 + kRow * k;
}

// As many configurable entries as keep the menu on the screen.
int MostEntries(const Shell& shell) {
  // 105 is the menu's height without configurable entries. With an allowance of 0, 375 / 20 gives
  // 18 entries and a height of 465.
  return (480 - 105 - OpenHeightAllowance(shell)) / kRow;
}

void Label(Shell& shell, int w, int y, std::string_view text) {
  const WindowTable& t = shell.state.windows;
  DrawTextAt(shell, t.x[w] + kLabelX, t.y[w] + y, text, kDefaultTextColour, kFlatColour);
}

void Act(Shell& shell, int w, int k, const std::vector<IconMenuEntry>& entries) {
  SharedState& st = shell.state;
  // Read while w is open, because "Open" and "Properties" still need the icon after w is closed.
  const int icon = IconOfWindow(shell.state, w);
  const int n = static_cast<int>(entries.size());
  if (k == OpenEntry(n)) {
    CloseWindow(shell, w);
    OpenIcon(shell, icon);
  } else if (k >= kFirstConfigurable) {
    const IconMenuEntry& entry = entries[static_cast<std::size_t>(k - kFirstConfigurable)];
    // A command that MenuCommand refuses throws here, before anything starts and before the menu
    // is closed.
    shell.services.launchTask(shell, MenuCommand(entry, st.iconTarget[icon]));
    CloseWindow(shell, w);
  } else if (k == kMove) {
    StartIconDrag(shell, icon, DragHold::UntilClick);
    CloseWindow(shell, w);
  } else if (k == kProperties) {
    st.selectedIcon = static_cast<int16_t>(icon);
    CloseWindow(shell, w);
    OpenWindow(shell, {.kind = kKindIconProperties,
                       .x = std::max(1, st.mouseX - 20),
                       .y = std::max(1, st.mouseY - 15),
                       .refA = IconRef(icon)});
  } else {
    RemoveIcon(shell, icon);
    st.selectedIcon = st.hotIcon = st.openFolder = 0;
    CloseWindow(shell, w);
  }
}

}  // namespace

std::optional<RuntimeError> OpenIconMenu(Shell& shell, int icon) {
  SharedState& st = shell.state;
  IconMenuEntries menu;
  // With the option off the file is not read, n stays 0 and the menu has its four fixed buttons.
  if (st.sys(sysConfigurableIconMenu) == 1) {
    menu = ReadIconMenuEntries(shell, st.iconTarget[icon]);
    if (static_cast<int>(menu.entries.size()) > MostEntries(shell)) {
      // Entries run from the file's last line to its first, so the earliest lines are the ones
      // dropped.
      menu.entries.resize(static_cast<std::size_t>(MostEntries(shell)));
    }
  }
  const int n = static_cast<int>(menu.entries.size());
  const std::string list = EncodeMenuEntries(menu.entries);
  st.sys(sysIconMenuLines) = static_cast<float>(n);
  st.systemStrings[strIconMenuEntries] = list;
  // The pointer lands on the topmost entry; the menu stays on the screen.
  const int x = std::max(1, st.mouseX - 20);
  // With n = 2 the top button spans y + 110 to y + 125, and the pointer is at y + 120 unless y was
  // raised to 1.
  const int y = std::max(1, st.mouseY - 80 - kRow * n);
  OpenWindow(shell, {.kind = kKindIconMenu,
                     .x = x,
                     .y = y,
                     .width = kWidth,
                     .height = kRow * n + 105,
                     .refA = IconRef(icon),
                     .refB = static_cast<float>(n),
                     .content = list});
  return menu.error;
}

void DrawIconMenuContent(Shell& shell, int w) {
  const WindowTable& t = shell.state.windows;
  const std::vector<IconMenuEntry> entries = DecodeMenuEntries(t.content[w]);
  const int n = static_cast<int>(entries.size());
  for (int k = 0; k <= OpenEntry(n); ++k) {
    DrawButtonFace(shell, t.x[w] + kButtonX, t.y[w] + ButtonY(k), kButtonWidth, kButtonHeight);
  }
  Label(shell, w, 6, "Delete");
  Label(shell, w, 26, "Properties");
  Label(shell, w, 46, "Move");
  // Entry k - 1 belongs to button k + 2: for k = 1 the label is at 68, beside the button at 70.
  for (int k = 1; k <= n; ++k) Label(shell, w, 48 + kRow * k, entries[k - 1].label);
  const bool folder = shell.state.iconTarget[IconOfWindow(shell.state, w)] == kFolderTarget;
  Label(shell, w, 66 + kRow * n, folder ? "Open" : "Execute");
}

void SelectIconOfCurrentWindow(Shell& shell, int) {
  shell.state.selectedIcon =
      static_cast<int16_t>(IconOfWindow(shell.state, shell.state.currentWindow));
}

void IconMenuHandler(Shell& shell) {
  SharedState& st = shell.state;
  const int w = st.currentWindow;
  if (!st.clickState.left) return;
  const WindowTable& t = st.windows;
  const int x = st.mouseX - t.x[w];
  const int y = st.mouseY - t.y[w];
  if (x < kButtonX || x > kButtonX + kButtonWidth) return;
  const std::vector<IconMenuEntry> entries = DecodeMenuEntries(t.content[w]);
  for (int k = 0; k <= OpenEntry(static_cast<int>(entries.size())); ++k) {
    // Buttons are 15 high in rows of 20, so a click at 27, between 25 and 30, does nothing.
    if (y < ButtonY(k) || y > ButtonY(k) + kButtonHeight) continue;
    PressButton(shell, t.x[w] + kButtonX, t.y[w] + ButtonY(k), kButtonWidth, kButtonHeight);
    Act(shell, w, k, entries);
    return;
  }
}

}  // namespace verox
