/*
 * Lets the user pick a PG2 file as an icon's picture inside what was the icon's properties window.
 * OpenIconPicture stores the present picture in the window's title and turns the window over; from
 * then on the title holds the choice and refB the first index shown, and drawing, clicks and
 * scrolling work from these two. IconPictureSelection handles one step: buttons first, then a
 * click in the grid. The icon itself changes only in TakeChosenPicture, and both ways back go
 * through BackToProperties.
 */
#include "system/icon_picture.h"

#include <algorithm>

#include "base/rounding.h"
#include "base/runtime_error.h"
#include "base/text_case.h"
#include "platform/machine.h"
#include "screen/background.h"
#include "screen/draw_control.h"
#include "screen/image.h"
#include "screen/pg2.h"
#include "screen/primitives.h"
#include "screen/text.h"
#include "screen/widgets.h"
#include "screen/window_content.h"
#include "screen/windows.h"

namespace verox {
namespace {

enum Order : int16_t { kOk = 1, kCancel = 2, kBack = 3, kOn = 4 };
constexpr int kColumns = 7;
constexpr int kCell = 40;
constexpr int kGridX = 10;
constexpr int kGridTop = 190;
constexpr int kRows = kPicturesShown / kColumns;
constexpr int kChosenColour = 4;
constexpr int kButtonY = 15;
constexpr struct {
  Order order;
  int16_t x;
  const char* label;
} kButtons[] = {{kOk, 20, "OK"}, {kCancel, 90, "Cancel"}, {kBack, 200, "<"}, {kOn, 240, ">"}};

// Two paths name the same picture as the drives fold names.
bool SamePath(const std::string& a, const std::string& b) {
  return EqualsIgnoringDosCase(a, b);
}

int FirstShown(const Shell& shell, int window) {
  return std::max(0, Nearest(shell.state.windows.refB[window]));
}

// The lower-left corner of cell k (from 0) of the grid, relative to the window.
struct Cell {
  int x, y;
};
Cell CellOf(int k) {
  // Rows run downwards while y grows upwards: cell 0 has its corner at (10, 150), cell 8, second
  // column of the second row, at (50, 110).
  return {kGridX + kCell * (k % kColumns), kGridTop - kCell * (k / kColumns + 1)};
}

void DrawChosenFrame(Shell& shell, int x, int y) {
  const int x2 = x + kCell - 1;
  const int y2 = y + kCell - 1;
  // Four bars two pixels thick along the inside edge of the 40 x 40 cell, so a frame does not
  // reach into the next one.
  FillRect(shell, x, y, x2, y + 1, kChosenColour);
  FillRect(shell, x, y2 - 1, x2, y2, kChosenColour);
  FillRect(shell, x, y, x + 1, y2, kChosenColour);
  FillRect(shell, x2 - 1, y, x2, y2, kChosenColour);
}

// The picture under the pointer: its index in the list, or -1.
int PictureAt(const Shell& shell, int window, int count) {
  const SharedState& st = shell.state;
  const int dx = st.mouseX - st.windows.x[window] - kGridX;
  const int dy = st.windows.y[window] + kGridTop - st.mouseY;
  // Negative offsets must go out here: division rounds towards zero, so dx = -5 would count as
  // column 0. With dx = 45 and dy = 50 the result is first + 7 + 1.
  if (dx < 0 || dy < 0 || dx >= kColumns * kCell || dy >= kRows * kCell) return -1;
  const int picture = FirstShown(shell, window) + (dy / kCell) * kColumns + dx / kCell;
  return picture < count ? picture : -1;
}

void BackToProperties(Shell& shell, int window) {
  // Title and refB held the state of the selection, so both are reset before the properties window
  // takes over.
  shell.state.windows.title[window].clear();
  shell.state.windows.refB[window] = 0;
  ChangeWindowKind(shell, window, kKindIconProperties);
}

void TakeChosenPicture(Shell& shell, int window) {
  SharedState& st = shell.state;
  const std::string picture = st.windows.title[window];
  // The first three bytes decide whether the file is a PG2 picture. An empty choice skips the test
  // and leaves the icon without a picture; a refused file leaves the selection open.
  if (!picture.empty() &&
      !IsPg2(shell.machine.fs().Open(picture, OpenMode::ReadBinary).Get(1, 3))) {
    ShowMessageWindow(shell, 160, 160, 200, 100, "Not a PG2 picture!;The picture stays.");
    return;
  }
  const int icon = IconOfWindow(shell.state, window);
  st.icons[icon].image = picture;
  shell.services.saveIcon(shell, icon);
  BackToProperties(shell, window);
  DrawBackground(shell);  // the desktop shows the new picture
}

void Scroll(Shell& shell, int window, int by) {
  const int count = static_cast<int>(IconPictures(shell).size());
  const int first = FirstShown(shell, window) + by;
  // A step out of the list is ignored rather than shortened: with 30 pictures, ">" goes from 0 to
  // 21 and stops there, as 42 is past the end.
  if (first < 0 || first >= count) return;
  shell.state.windows.refB[window] = static_cast<float>(first);
  RedrawCurrentWindow(shell);
}

// True when one of the buttons was pressed (and acted on).
bool HandleButtons(Shell& shell, int window) {
  SharedState& st = shell.state;
  for (const auto& button : kButtons) {
    const int c = FindControl(st, window, button.order);
    if (c == 0 || st.controls[c].value != 1) continue;
    // Cleared before acting, so that one press acts once, and because OK and Cancel can change the
    // window's kind.
    st.controls[c].value = 0;
    switch (button.order) {
      case kOk:
        TakeChosenPicture(shell, window);
        break;
      case kCancel:
        BackToProperties(shell, window);
        break;
      case kBack:
        Scroll(shell, window, -kPicturesShown);
        break;
      case kOn:
        Scroll(shell, window, kPicturesShown);
        break;
    }
    return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> IconPictures(const Shell& shell) {
  std::vector<std::string> pictures;
  for (const DosFs::Entry& entry : shell.machine.fs().List(kIconPictureFolder)) {
    if ((entry.attributes & 0x10) != 0 || !entry.name.ends_with(".PG2")) continue;
    pictures.push_back(std::string(kIconPictureFolder) + "\\" + entry.name);
  }
  // By their DOS names, whatever the host's order of names in two letter cases.
  std::sort(pictures.begin(), pictures.end());
  return pictures;
}

void OpenIconPicture(Shell& shell, int window) {
  SharedState& st = shell.state;
  // Trimmed, so that padding does not keep it from matching a path of the list in SamePath.
  st.windows.title[window] = st.icons[IconOfWindow(shell.state, window)].image.Trimmed();
  st.windows.refB[window] = 0;
  ChangeWindowKind(shell, window, kKindIconPicture);
}

void CreateIconPictureControls(Shell& shell, int window, const WindowSpec&) {
  // 21 pictures fit and need no scroll buttons; 22 bring them in. Drawing asks FindControl rather
  // than counting again.
  const bool scrolled = IconPictures(shell).size() > static_cast<std::size_t>(kPicturesShown);
  for (const auto& button : kButtons) {
    if (!scrolled && (button.order == kBack || button.order == kOn)) continue;
    AddControl(shell.state, {kControlButton, button.x, kButtonY, 25, 15,
                             static_cast<int16_t>(window), button.order, 0});
  }
}

void DrawIconPictureContent(Shell& shell, int window) {
  const SharedState& st = shell.state;
  const int x = st.windows.x[window];
  const int y = st.windows.y[window];
  const std::string& chosen = st.windows.title[window];
  std::vector<std::string> pictures;
  try {
    pictures = IconPictures(shell);
  } catch (const RuntimeError&) {
    // Without the folder the grid stays empty; a click on it reports the error.
  }
  const int first = FirstShown(shell, window);
  for (int k = 0; k < kPicturesShown && first + k < static_cast<int>(pictures.size()); ++k) {
    const Cell cell = CellOf(k);
    const std::string& picture = pictures[static_cast<std::size_t>(first + k)];
    DrawIcon(shell, picture, x + cell.x + 7, y + cell.y + 7);
    if (SamePath(picture, chosen)) DrawChosenFrame(shell, x + cell.x, y + cell.y);
  }
  DrawTextAt(shell, x + 2, y + 45, "Symbol: " + (chosen.empty() ? "-" : FileNameOf(chosen)),
             kDefaultTextColour, kNoColour);
  for (const auto& button : kButtons) {
    if (FindControl(st, window, button.order) == 0) continue;
    DrawTextAt(shell, x + button.x + 27, y + kButtonY - 1, button.label, kDefaultTextColour,
               kNoColour);
  }
  DrawControlsOfWindow(shell, window);
}

void IconPictureSelection(Shell& shell) {
  SharedState& st = shell.state;
  if (st.sys(sysImageDraw) != 0) return;
  const int window = st.currentWindow;
  const int icon = IconOfWindow(shell.state, window);
  if (st.icons[icon].IsRemoved()) {
    CloseWindow(shell, window);
    return;
  }
  // HandleButtons comes first and ends the step when it acted, since the window may by then be a
  // properties window again.
  if (HandleButtons(shell, window) || !st.clickState.left) return;
  const std::vector<std::string> pictures = IconPictures(shell);
  // Index and count come from the same list, so a picture that appeared or vanished since the last
  // drawing cannot lead outside it.
  const int picture = PictureAt(shell, window, static_cast<int>(pictures.size()));
  if (picture < 0) return;
  st.windows.title[window] = pictures[static_cast<std::size_t>(picture)];
  RedrawCurrentWindow(shell);
}

}  // namespace verox
