/*
 * Shows and edits one icon: its target program, picture, label and start mode.
 * CreateIconPropertiesControls sets up the text box and three buttons, DrawIconPropertiesContent
 * paints the rest from the icon tables, and IconProperties is the step that reacts to input on the
 * current window. A new target arrives later than the click that asks for it: a button opens the
 * file manager, and a later step finds the program's name in the window's content. Changes are
 * written to the icon tables first and then saved with the saveIcon service.
 */
#include "system/icon_properties.h"

#include <algorithm>
#include <string>

#include "base/rounding.h"
#include "base/runtime_error.h"
#include "screen/background.h"
#include "screen/draw_control.h"
#include "screen/image.h"
#include "screen/text.h"
#include "screen/widgets.h"
#include "screen/window_content.h"
#include "screen/window_frame.h"
#include "screen/windows.h"
#include "system/icon_picture.h"

namespace verox {
namespace {

enum Order : int16_t { kLabelBox = 1, kTargetButton = 2, kPictureButton = 3, kLabelButton = 4 };
constexpr int kButtonWidth = 25;
constexpr int kButtonHeight = 15;
constexpr int kTargetX = 47;  // the text routine draws it from x + 8 on
constexpr int kGlyphWidth = 8;
constexpr std::size_t kLongestTarget = 255;  // what the icon file's length character holds
constexpr int kGraphicsX = 20;
constexpr int kTextX = 150;
constexpr int kModeY = 160;

// The target as it fits between its button and the right frame, with a pixel to spare:
// shortened, the "~" of a shortened path counted; a text without backslashes, which
// shortening leaves as it is, keeps its end.
std::string ShownTarget(Shell& shell, int window, const std::string& target) {
  const int room = shell.state.windows.width[window] - kTargetX - kGlyphWidth - BorderWidth(shell);
  // With width 300 and a border of 3, room is 242 and fit is 30 characters; ShortenPath is given
  // 29 to leave a place for the "~".
  const auto fit = static_cast<std::size_t>(std::max(room - 1, 0) / kGlyphWidth);
  ShortenPath(shell, target, static_cast<int>(fit) - 1);
  std::string shown = shell.state.textOut;
  // Keeps the last fit - 1 characters behind "~". A fit of zero is handled apart, as substr would
  // then start past the end and throw.
  if (shown.size() > fit) shown = fit == 0 ? "" : "~" + shown.substr(shown.size() - fit + 1);
  return shown;
}

bool IsFolderIcon(const Shell& shell, int icon) {
  return shell.state.iconTarget[icon] == kFolderTarget;
}

bool HasControlCharacter(std::string_view text) {
  for (const char c : text) {
    // The cast matters where char is signed: umlauts have codes above 127 and would otherwise
    // count as negative, hence as control characters.
    if (static_cast<unsigned char>(c) < 32 || c == 127) return true;
  }
  return false;
}

// A radio button: a check box with a marker while it is the chosen one.
void DrawRadio(Shell& shell, int x, int y, bool chosen, std::string_view label) {
  DrawCheckBox(shell, x, y, chosen ? kCheckBoxPressed : kCheckBoxRaised);
  if (chosen) DrawMarker(shell, x + 1, y);
  DrawTextAt(shell, x + 6, y - 3, label, kDefaultTextColour, kNoColour);
}

bool ClickIn(const SharedState& st, int x1, int y1, int x2, int y2) {
  return st.clickState.left && st.mouseX >= x1 && st.mouseX <= x2 && st.mouseY >= y1 &&
         st.mouseY <= y2;
}

// The icons that lie in a folder icon, for its summary.
int IconsInFolder(const SharedState& st, int folder) {
  int n = 0;
  for (int i = 1; i <= st.iconCount; ++i) {
    // Removed icons are told by their x position and left out, even when their folder number still
    // matches.
    n += st.icons[i].folder == folder && st.icons[i].x != kRemovedIconPosition;
  }
  return n;
}

void SaveAndShow(Shell& shell, int icon) {
  shell.services.saveIcon(shell, icon);
  DrawBackground(shell);  // the desktop shows the icon as it is now
}

void TakeReturnedProgram(Shell& shell, int window, int icon) {
  // Content works as a one-time delivery: it is emptied before the name is checked, so a refused
  // name raises its error once and not at each step.
  std::string& content = shell.state.windows.content[window];
  if (content.empty()) return;
  const std::string program = std::move(content);
  content.clear();
  // Checked before iconTarget changes, so the icon keeps its old target when the name is refused.
  if (program.size() > kLongestTarget || HasControlCharacter(program)) {
    throw RuntimeError(kErrBadFileName, "the program's name does not fit an icon file");
  }
  shell.state.iconTarget[icon] = program;
  shell.services.saveIcon(shell, icon);
  RedrawCurrentWindow(shell);
}

void TakeLabel(Shell& shell, int window, int icon) {
  SharedState& st = shell.state;
  const int box = FindControl(st, window, kLabelBox);
  const std::string label = box != 0 ? st.controlText[box] : std::string();
  if (HasControlCharacter(label)) {
    ShowMessageWindow(shell, 160, 160, 200, 100, "Invalid character;in the label!");
    return;
  }
  st.icons[icon].label = label;  // 32 characters at most
  SaveAndShow(shell, icon);
}

void ActOnButton(Shell& shell, int window, int icon, int order) {
  switch (order) {
    case kTargetButton:
      // A folder icon's target is the mark that makes it a folder, so the button does nothing for
      // it.
      if (!IsFolderIcon(shell, icon)) {
        OpenWindow(shell, {.kind = kKindFileManager,
                           .width = 435,
                           .height = 300,
                           .refA = AskerRef(window),
                           .title = "EXE"});
      }
      break;
    case kPictureButton:
      OpenIconPicture(shell, window);
      break;
    case kLabelButton:
      TakeLabel(shell, window, icon);
      break;
  }
}

// True when a button was pressed (and acted on).
bool HandleButtons(Shell& shell, int window, int icon) {
  SharedState& st = shell.state;
  for (const int order : {kTargetButton, kPictureButton, kLabelButton}) {
    const int c = FindControl(st, window, order);
    if (c == 0 || st.controls[c].value != 1) continue;
    // Cleared first, because the action may turn this window into the picture selection; only one
    // button is served in a step.
    st.controls[c].value = 0;
    ActOnButton(shell, window, icon, order);
    return true;
  }
  return false;
}

void HandleStartMode(Shell& shell, int window, int icon) {
  SharedState& st = shell.state;
  if (IsFolderIcon(shell, icon)) return;
  const int x = st.windows.x[window];
  const int y = st.windows.y[window] + kModeY;
  // Each box takes clicks over 11 x 11 pixels, both edges included; the label beside it does not
  // react.
  for (const auto& [modeX, mode] : {std::pair{kGraphicsX, 'G'}, {kTextX, 'T'}}) {
    if (!ClickIn(st, x + modeX, y, x + modeX + 10, y + 10)) continue;
    std::string flags = st.icons[icon].flags.str();
    // Only the first flag holds the start mode; the others are written back unchanged.
    flags[0] = mode;
    st.icons[icon].flags = flags;
    shell.services.saveIcon(shell, icon);
    RedrawCurrentWindow(shell);
    return;
  }
}

}  // namespace

void CreateIconPropertiesControls(Shell& shell, int window, const WindowSpec&) {
  SharedState& st = shell.state;
  const auto w = static_cast<int16_t>(window);
  const int box = AddControl(st, {kControlTextBox, 59, 120, 150, 20, w, kLabelBox, 0});
  // 0 means that no control was added; the label text and the focus are then skipped.
  if (box != 0) {
    st.controlText[box] = st.icons[IconOfWindow(shell.state, window)].label.Trimmed();
    st.focusControl = static_cast<int16_t>(box);  // ready for a new label
  }
  for (const auto& [order, y] :
       {std::pair{kTargetButton, 50}, {kPictureButton, 85}, {kLabelButton, 120}}) {
    AddControl(st, {kControlButton, 20, static_cast<int16_t>(y), kButtonWidth, kButtonHeight, w,
                    order, 0});
  }
}

void DrawIconPropertiesContent(Shell& shell, int window) {
  SharedState& st = shell.state;
  const int x = st.windows.x[window];
  const int y = st.windows.y[window];
  const int icon = IconOfWindow(shell.state, window);
  DrawTextAt(shell, x + kTargetX, y + 49, ShownTarget(shell, window, st.iconTarget[icon]),
             kDefaultTextColour, kNoColour);
  DrawTextAt(shell, x + 47, y + 84, "Symbol", kDefaultTextColour, kNoColour);
  DrawIcon(shell, st.icons[icon].image.Trimmed(), x + 110, y + 80);
  DrawBevel(shell, x + 10, y + 150, x + 255, y + 180, kBevelSunken);
  // Only 'T' counts as text mode; a different first flag is shown as Grafikmode, so exactly one
  // marker is set.
  const bool textMode = st.icons[icon].flags.str()[0] == 'T';
  DrawRadio(shell, x + kGraphicsX, y + kModeY, !textMode, "Grafikmode");
  DrawRadio(shell, x + kTextX, y + kModeY, textMode, "Textmode");
  if (IsFolderIcon(shell, icon)) {
    const int n = IconsInFolder(st, icon);
    DrawTextAt(shell, x + 2, y + 22,
               "Folder with " + std::to_string(n) + (n == 1 ? " icon" : " icons"),
               kDefaultTextColour, kNoColour);
  }
  DrawControlsOfWindow(shell, window);
}

void IconProperties(Shell& shell) {
  SharedState& st = shell.state;
  if (st.sys(sysImageDraw) != 0) return;
  const int window = st.currentWindow;
  const int icon = IconOfWindow(shell.state, window);
  // An icon deleted meanwhile is not brought back by saving it.
  if (st.icons[icon].IsRemoved()) {
    CloseWindow(shell, window);
    return;
  }
  // The returned program is taken before the buttons, so that a pressed button works with the new
  // target.
  TakeReturnedProgram(shell, window, icon);
  // A pressed button ends the step: the window may have changed its kind or another may be
  // current, and the same click must not also set the start mode.
  if (HandleButtons(shell, window, icon)) return;
  HandleStartMode(shell, window, icon);
}

}  // namespace verox
