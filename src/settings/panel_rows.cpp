/*
 * Matches each kind of row with its panel widget, once for drawing and once for clicks, so a new
 * kind needs a case in both switches. Hidden rows are left out on both paths by the same test. The
 * action is handed the row it belongs to, which lets the shared actions at the end serve many
 * pages through value and argument.
 */
#include "settings/panel_rows.h"

#include <string>

#include "platform/cp437.h"

namespace verox {
namespace {

// Labels are converted here, at the moment of drawing, so the row tables stay in UTF-8.
std::string Shown(std::string_view utf8) {
  return Utf8ToCp437(std::string(utf8));
}

// A check box without a check function is drawn as not set.
bool Checked(const Shell& shell, const PanelRow& row) {
  return row.checked != nullptr && row.checked(shell, row);
}

void DrawCheckBoxRow(Shell& shell, const PanelPlace& place, const PanelRow& row) {
  if (row.secondLine.empty()) {
    DrawPanelCheckBox(shell, place, row.x, row.y, Checked(shell, row), Shown(row.label));
    return;
  }
  // Two lines fit above the next box only when the first starts level with the box.
  DrawPanelCheckBox(shell, place, row.x, row.y, Checked(shell, row), "");
  // The 12 clears the box, which is 10 wide, and leaves a small gap.
  DrawPanelText(shell, place, row.x + 12, row.y, Shown(row.label));
  DrawPanelText(shell, place, row.x + 12, row.y - 16, Shown(row.secondLine));
}

bool IsShown(const Shell& shell, const PanelRow& row) {
  return row.shown == nullptr || row.shown(shell);
}

// There is no default case, so a compiler can warn when a new kind is not listed. Text and frame
// rows leave the switch and take no click.
bool TakesClick(Shell& shell, const PanelPlace& place, const PanelRow& row) {
  switch (row.kind) {
    case PanelRowKind::Button:
      return PanelButtonClicked(shell, place, row.x, row.y);
    case PanelRowKind::CheckBox:
      return PanelCheckBoxClicked(shell, place, row.x, row.y);
    case PanelRowKind::Swatch:
      return PanelSwatchClicked(shell, place, row.x, row.y);
    case PanelRowKind::Text:
    case PanelRowKind::Frame:
      break;
  }
  return false;
}

}  // namespace

void DrawPanelRow(Shell& shell, const PanelPlace& place, const PanelRow& row) {
  if (!IsShown(shell, row)) return;
  switch (row.kind) {
    case PanelRowKind::Text:
      DrawPanelText(shell, place, row.x, row.y, Shown(row.label));
      break;
    case PanelRowKind::Frame:
      DrawPanelFrame(shell, place, row.x, row.y, row.x2, row.y2);
      break;
    case PanelRowKind::Button:
      DrawPanelButton(shell, place, row.x, row.y, Shown(row.label));
      break;
    case PanelRowKind::CheckBox:
      DrawCheckBoxRow(shell, place, row);
      break;
    case PanelRowKind::Swatch:
      DrawPanelSwatch(shell, place, row.x, row.y, row.value, Shown(row.label));
      break;
  }
}

void DrawPanelRows(Shell& shell, const PanelPlace& place, PanelRows rows) {
  for (const PanelRow& row : rows) DrawPanelRow(shell, place, row);
}

bool ClickPanelRows(Shell& shell, const PanelPlace& place, PanelRows rows) {
  for (const PanelRow& row : rows) {
    // The hit test comes last because testing a button can also draw it pressed; a hidden row or
    // one without an action must not get that far.
    if (row.action == nullptr || !IsShown(shell, row) || !TakesClick(shell, place, row)) continue;
    row.action(shell, place, row);
    // Stops at the first hit, so one click runs at most one action, even if that action changes
    // what the later rows would show.
    return true;
  }
  return false;
}

void ChooseSwatchColour(Shell& shell, const PanelPlace&, const PanelRow& row) {
  OpenColourChooser(shell, std::string(row.argument));
}

void ChooseFile(Shell& shell, const PanelPlace& place, const PanelRow& row) {
  OpenFileSelection(shell, place.window, std::string(row.argument));
}

// An exact comparison: any other nonzero value counts as off.
bool ValueIsOn(const Shell& shell, const PanelRow& row) {
  return shell.state.sys(static_cast<SystemValue>(row.value)) == 1;
}

}  // namespace verox
