#pragma once
// A control panel page declared as a table of rows: each row is one piece of the page
// (a text, an etched frame, a push button, a check box, a colour swatch) at its fixed
// place, with what a click on it does. The page is drawn from its rows and a click is
// taken by the row it lands on, so a piece is never drawn in one place and clicked in
// another. Sizes (panel_widgets.h): a button 25 x 15, a check box 10 x 10, a swatch
// 22 x 22, each from its corner (x, y), edges included.

#include <span>
#include <string_view>

#include "settings/panel_widgets.h"

namespace verox {

enum class PanelRowKind { Text, Frame, Button, CheckBox, Swatch };

struct PanelRow {
  PanelRowKind kind = PanelRowKind::Text;
  int x = 0;
  int y = 0;
  // UTF-8, shown in code page 437: a text, or the label right of a button, check box or
  // swatch. A check box with a second line has both lines level with its top.
  std::string_view label = {};
  std::string_view secondLine = {};
  // A click on a button (shown pressed first), a check box or a swatch.
  void (*action)(Shell& shell, const PanelPlace& place, const PanelRow& row) = nullptr;
  // Whether a check box is set.
  bool (*checked)(const Shell& shell, const PanelRow& row) = nullptr;
  // What the row's action and check work on: a swatch's palette entry, the system value
  // of an option, ...; and a text of the action's: a swatch's colour key, the file type a
  // file selection asks for.
  int value = 0;
  std::string_view argument = {};
  // A frame's upper-right corner.
  int x2 = 0;
  int y2 = 0;
  // Shown only while this holds (always when empty).
  bool (*shown)(const Shell& shell) = nullptr;
};

using PanelRows = std::span<const PanelRow>;

void DrawPanelRow(Shell& shell, const PanelPlace& place, const PanelRow& row);
void DrawPanelRows(Shell& shell, const PanelPlace& place, PanelRows rows);

// A left click in this cycle on one of the rows that take clicks: its action runs. True
// when a row took the click.
bool ClickPanelRows(Shell& shell, const PanelPlace& place, PanelRows rows);

// Actions and checks many pages share.
// The colour chooser for the swatch's colour key.
void ChooseSwatchColour(Shell& shell, const PanelPlace& place, const PanelRow& row);
// A file selection for the file type in the row's argument.
void ChooseFile(Shell& shell, const PanelPlace& place, const PanelRow& row);
// The system value in the row's value is 1.
bool ValueIsOn(const Shell& shell, const PanelRow& row);

}  // namespace verox
