/*
 * Draws the panel's parts and tests clicks on them, at places given for the panel in its opening
 * position. PlaceOf measures how far the window lies from there, and the drawing and hit functions
 * add that offset through PanelPlace, so a part is hit where it is drawn as long as both get the
 * same place and corner. A hit test goes from ClickIn to PointerIn and the mouse position in the
 * shared state. Nothing about a part is kept between calls.
 */
#include "settings/panel_widgets.h"

#include "screen/cursor.h"
#include "screen/image.h"
#include "screen/text.h"
#include "screen/widgets.h"
#include "screen/windows.h"

namespace verox {
namespace {

constexpr int kButtonWidth = 25;
constexpr int kButtonHeight = 15;
constexpr int kCheckBoxSide = 10;  // 11 pixels from corner to corner
// Distance from corner to corner; with both edges counted the hit box is 23 pixels wide.
constexpr int kSwatchSide = 22;

}  // namespace

// A panel at (150, 120) gives dx 50 and dy 20, so fixed x 270 becomes 320. The result is a copy:
// after a move it must be made anew.
PanelPlace PlaceOf(const Shell& shell, int window) {
  const WindowTable& t = shell.state.windows;
  return {window, t.x[window] - kPanelX, t.y[window] - kPanelY};
}

bool PointerIn(const Shell& shell, const PanelPlace& place, int x1, int y1, int x2, int y2) {
  const SharedState& st = shell.state;
  return st.mouseX >= place.X(x1) && st.mouseX <= place.X(x2) && st.mouseY >= place.Y(y1) &&
         st.mouseY <= place.Y(y2);
}

// Reads the click without using it up, so overlapping boxes tested in one step would both answer
// true.
bool ClickIn(const Shell& shell, const PanelPlace& place, int x1, int y1, int x2, int y2) {
  return shell.state.clickState.left && PointerIn(shell, place, x1, y1, x2, y2);
}

void DrawPanelText(Shell& shell, const PanelPlace& place, int x, int y, std::string_view text) {
  DrawTextAt(shell, place.X(x), place.Y(y), text, kDefaultTextColour, kNoColour);
}

void DrawPanelIcon(Shell& shell, const PanelPlace& place, int x, int y, std::string_view file) {
  DrawIcon(shell, std::string(kPanelIconFolder) + std::string(file), place.X(x), place.Y(y));
}

void DrawPanelFrame(Shell& shell, const PanelPlace& place, int x1, int y1, int x2, int y2) {
  // Sunken outside and raised one pixel further in, which together read as an etched line.
  DrawBevel(shell, place.X(x1), place.Y(y1), place.X(x2), place.Y(y2), kBevelSunken);
  DrawBevel(shell, place.X(x1) + 1, place.Y(y1) + 1, place.X(x2) - 1, place.Y(y2) - 1,
            kBevelRaised);
}

void DrawPanelButton(Shell& shell, const PanelPlace& place, int x, int y, std::string_view label) {
  DrawButtonFace(shell, place.X(x), place.Y(y), kButtonWidth, kButtonHeight);
  DrawPanelText(shell, place, x + kButtonWidth + 2, y - 1, label);
}

bool PanelButtonClicked(Shell& shell, const PanelPlace& place, int x, int y) {
  if (!ClickIn(shell, place, x, y, x + kButtonWidth, y + kButtonHeight)) return false;
  PressButton(shell, place.X(x), place.Y(y), kButtonWidth, kButtonHeight);
  return true;
}

void DrawPanelCheckBox(Shell& shell, const PanelPlace& place, int x, int y, bool set,
                       std::string_view label) {
  // The box face goes first because the marker lies on top of it.
  DrawCheckBox(shell, place.X(x), place.Y(y), set ? kCheckBoxPressed : kCheckBoxRaised);
  if (set) DrawMarker(shell, place.X(x) + 1, place.Y(y));
  if (!label.empty()) DrawPanelText(shell, place, x + kCheckBoxSide + 2, y - 3, label);
}

bool PanelCheckBoxClicked(const Shell& shell, const PanelPlace& place, int x, int y) {
  return ClickIn(shell, place, x, y, x + kCheckBoxSide, y + kCheckBoxSide);
}

void DrawPanelSwatch(Shell& shell, const PanelPlace& place, int x, int y, int colour,
                     std::string_view label) {
  DrawSwatch(shell, place.X(x), place.Y(y), colour);
  DrawPanelText(shell, place, x + kSwatchSide + 3, y + 3, label);
}

bool PanelSwatchClicked(const Shell& shell, const PanelPlace& place, int x, int y) {
  return ClickIn(shell, place, x, y, x + kSwatchSide, y + kSwatchSide);
}

void OpenColourChooser(Shell& shell, const std::string& colourKey) {
  OpenWindow(shell,
             {.kind = kKindColourSelection, .width = 300, .height = 140, .content = colourKey});
}

void OpenFileSelection(Shell& shell, int panel, const std::string& title,
                       FileSelectionPlace place) {
  OpenWindow(shell, {.kind = kKindFileManager,
                     .x = place.x,
                     .y = place.y,
                     .width = place.width,
                     .height = place.height,
                     .refA = AskerRef(panel),
                     .title = title});
}

// The place is a screen position that skips PanelPlace, so the message does not follow a moved
// panel.
void ShowPanelMessage(Shell& shell, std::string_view message) {
  ShowMessageWindow(shell, 160, 160, 200, 100, std::string(message));
}

PanelDrawing::PanelDrawing(Shell& shell) : shell_(shell) {
  HideCursorWhenReady(shell_);
}

// Runs on an exception as well, so the cursor is asked for again even when drawing fails.
PanelDrawing::~PanelDrawing() {
  ShowCursorWhenReady(shell_);
}

}  // namespace verox
