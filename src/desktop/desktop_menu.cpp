#include "desktop/desktop_menu.h"

#include "base/rounding.h"
#include "screen/text.h"
#include "screen/widgets.h"
#include "screen/windows.h"

namespace verox {
namespace {

constexpr int kWidth = 170;
constexpr int kHeight = 105;
constexpr int kButtonX = 15;
constexpr int kButtonWidth = 25;
constexpr int kButtonHeight = 15;
constexpr int kLabelX = 44;
constexpr int kGrid = 50;

enum Entry : int { kRefresh = 1, kAssign = 2, kNewLink = 3, kNewFolder = 4 };
constexpr const char* kLabels[] = {"Refresh", "Assign", "New Link", "New Folder"};

int ButtonY(int order) {
  return 10 + 20 * (order - 1);
}

bool HasFreeWindowSlot(const Shell& shell) {
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (shell.state.windows.kind[w] == kKindFree) return true;
  }
  return false;
}

void Assign(Shell& shell, int folder) {
  SharedState& st = shell.state;
  const int16_t selected = st.selectedIcon;  // saving selects; arranging should not
  for (int i = 1; i <= st.iconCount; ++i) {
    IconRecord& icon = st.icons[i];
    if (st.iconTarget[i].empty() || icon.folder != folder || icon.x == kRemovedIconPosition) {
      continue;
    }
    icon.x = static_cast<int16_t>(GridLine(icon.x));
    icon.y = static_cast<int16_t>(GridLine(icon.y));
    shell.services.saveIcon(shell, i);
  }
  st.selectedIcon = selected;
}

void Act(Shell& shell, int w, int entry) {
  SharedState& st = shell.state;
  const int folder = IconOfWindow(st, w);
  switch (entry) {
    case kRefresh:
      shell.services.reloadIcons(shell);
      break;
    case kAssign:
      Assign(shell, folder);
      break;
    case kNewLink:
    case kNewFolder:
      // The menu stays current while the icon is made, so that the icon goes where the
      // menu was opened (relative to the folder window under it).
      st.openFolder = static_cast<int16_t>(folder);
      shell.services.createIcon(shell, entry == kNewFolder ? 1 : 0);
      break;
  }
}

}  // namespace

int GridLine(int coordinate) {
  const int line = Floor(coordinate / static_cast<double>(kGrid)) * kGrid;
  return line > 0 ? line : kGrid;
}

void OpenDesktopMenu(Shell& shell) {
  SharedState& st = shell.state;
  const bool opens = HasFreeWindowSlot(shell);
  OpenWindow(shell, {.kind = kKindDesktopMenu,
                     .width = kWidth,
                     .height = kHeight,
                     .refA = IconRef(st.openFolder),
                     .refB = static_cast<float>(st.currentWindow)});
  if (!opens) return;
  const int w = Floor(st.sys(sysLastWindow));
  for (int order = kRefresh; order <= kNewFolder; ++order) {
    AddControl(st, {kControlButton, kButtonX, static_cast<int16_t>(ButtonY(order)), kButtonWidth,
                    kButtonHeight, static_cast<int16_t>(w), static_cast<int16_t>(order), 0});
  }
}

void DrawDesktopMenuContent(Shell& shell, int w) {
  const WindowTable& t = shell.state.windows;
  for (int order = kRefresh; order <= kNewFolder; ++order) {
    DrawButtonFace(shell, t.x[w] + kButtonX, t.y[w] + ButtonY(order), kButtonWidth, kButtonHeight);
    DrawTextAt(shell, t.x[w] + kLabelX, t.y[w] + ButtonY(order) - 2, kLabels[order - 1],
               kDefaultTextColour, kFlatColour);
  }
}

void DesktopMenuHandler(Shell& shell) {
  SharedState& st = shell.state;
  const int w = st.currentWindow;
  for (int order = kRefresh; order <= kNewFolder; ++order) {
    const int c = FindControl(st, w, order);
    if (c == 0 || st.controls[c].value != 1) continue;
    st.controls[c].value = 0;
    try {
      Act(shell, w, order);
    } catch (...) {
      CloseWindow(shell, w);  // a failed entry does not stay pressed
      throw;
    }
    CloseWindow(shell, w);
    return;
  }
}

}  // namespace verox
