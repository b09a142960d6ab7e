// Page 12, "Windows": the frame colours and the window colour, the frame style and (Plex
// only) its colour variant and the simple background, the focus mode, Save. A new frame
// style shows at once: the theme palette is applied and the desktop drawn again.

#include <optional>
#include <string_view>

#include "base/rounding.h"
#include "screen/background.h"
#include "screen/draw_control.h"
#include "screen/mouse.h"
#include "screen/palette.h"
#include "settings/control_panel.h"
#include "settings/panel_pages.h"
#include "settings/panel_rows.h"
#include "settings/user_settings.h"

namespace verox {
namespace {

// These numbers are how FollowControls finds the controls again, so each must stay unique within
// the window.
enum Order : int16_t { kStyleSelector = 1, kPlexColourSelector = 2, kSimpleBackgroundBox = 3 };
// The offset between entry and style: entry 1 + 4 is style 5, entry 4 + 4 is style 8.
constexpr int kFirstStyle = kThemePlex - 1;  // selector entry 1 is style 5
constexpr int kStyles = 4;
constexpr int kPlexColours = 7;

// The record is taken by value so that the window can be filled in here. AddControl gives 0 when
// it added nothing, and then there is no text to set.
void AddSelector(Shell& shell, int window, ControlRecord record, const std::string& entries) {
  record.window = static_cast<int16_t>(window);
  if (const int c = AddControl(shell.state, record); c != 0) shell.state.controlText[c] = entries;
}

// Builds the controls from the current state, so themeStyle must be set before the call. A style
// below Plex gives a selector value under 1 (style 3 gives -1), which FollowControls ignores until
// an entry is picked.
void WindowsControls(Shell& shell, int window) {
  const SharedState& st = shell.state;
  AddSelector(shell, window,
              {kControlSelector, 170, 80, 150, 20, 0, kStyleSelector,
               static_cast<int16_t>(st.themeStyle - kFirstStyle)},
              SelectorText({"Plex", "VEROX DC", "Simple", "MacOS X"}));
  if (st.themeStyle != kThemePlex) return;
  // The setting is stored as a float and the selector holds a whole entry number, hence the
  // rounding.
  AddSelector(shell, window,
              {kControlSelector, 280, 230, 100, 20, 0, kPlexColourSelector,
               static_cast<int16_t>(Nearest(st.sys(sysPlexColour)))},
              SelectorText({"Blue", "Red", "Green", "Yellow", "Silver", "Cyan", "Pink"}));
  AddControl(shell.state,
             {kControlCheckBox, 170, 60, 10, 10, static_cast<int16_t>(window), kSimpleBackgroundBox,
              static_cast<int16_t>(Nearest(st.sys(sysSimpleBackground)))});
}

bool IsFocusMode(const Shell& shell, const PanelRow& row) {
  return shell.state.focusMode == row.value;
}

// Shows the simple background label under the same condition that WindowsControls sets for its
// check box.
bool IsPlex(const Shell& shell) {
  return shell.state.themeStyle == kThemePlex;
}

// Declared ahead because kRows names it and its body walks kRows.
void SetFocusMode(Shell& shell, const PanelPlace& place, const PanelRow& row);

// Style and focus changes made on this page live only in the shell state until this writes the
// configuration.
void Save(Shell& shell, const PanelPlace&, const PanelRow&) {
  SaveConfig(shell);
  DrawBackground(shell);
}

// The meaning of value depends on the kind: a palette number for a swatch, a FocusMode for a check
// box. The selectors and the simple background box are window controls and have no row here, only
// the box's label does.
constexpr PanelRow kRows[] = {
    {.kind = PanelRowKind::Text, .x = 260, .y = 355, .label = "Windowframe:"},
    {.kind = PanelRowKind::Swatch,
     .x = 270,
     .y = 330,
     .label = "inactive",
     .action = ChooseSwatchColour,
     .value = 253,
     .argument = "rc1"},
    {.kind = PanelRowKind::Swatch,
     .x = 270,
     .y = 300,
     .label = "active",
     .action = ChooseSwatchColour,
     .value = 254,
     .argument = "rc2"},
    {.kind = PanelRowKind::Swatch,
     .x = 270,
     .y = 265,
     .label = "Windowbackgroundcolor",
     .action = ChooseSwatchColour,
     .value = 252,
     .argument = "wc"},
    {.kind = PanelRowKind::CheckBox,
     .x = 270,
     .y = 240,
     .label = "Focus follows cursor",
     .action = SetFocusMode,
     .checked = IsFocusMode,
     .value = static_cast<int>(FocusMode::FollowsMouse)},
    {.kind = PanelRowKind::CheckBox,
     .x = 270,
     .y = 220,
     .label = "Focus on click",
     .action = SetFocusMode,
     .checked = IsFocusMode,
     .value = static_cast<int>(FocusMode::OnClick)},
    {.kind = PanelRowKind::Text,
     .x = 280,
     .y = 155,
     .label = "Use simple background",
     .shown = IsPlex},
    {.kind = PanelRowKind::Button, .x = 270, .y = 130, .label = "Save", .action = Save},
};

// Both focus boxes are drawn again: the one set now and the one set before.
void SetFocusMode(Shell& shell, const PanelPlace& place, const PanelRow& row) {
  // Set before the redraw, since IsFocusMode compares each row with this state.
  shell.state.focusMode = static_cast<int16_t>(row.value);
  {
    // The inner scope ends before the wait below, so the cursor is shown again while the button is
    // still held.
    const PanelDrawing drawing(shell);
    for (const PanelRow& box : kRows) {
      if (box.action == SetFocusMode) DrawPanelRow(shell, place, box);
    }
  }
  WaitLeftRelease(shell);
}

void DrawWindowsPage(Shell& shell, const PanelPlace& place) {
  DrawPanelRows(shell, place, kRows);
}

// The value of one of the page's controls, or nothing when it is not there.
std::optional<int> ControlValue(const Shell& shell, int window, int order) {
  const int c = FindControl(shell.state, window, order);
  // Kept apart from the value 0, which is a real answer for an unset check box.
  if (c == 0) return std::nullopt;
  return shell.state.controls[c].value;
}

// Compares the controls with the state on each step and acts only on a difference, so an untouched
// page causes no redraw.
void FollowControls(Shell& shell, const PanelPlace& place) {
  SharedState& st = shell.state;
  const int w = place.window;
  // The range test keeps out values that name no entry. With Plex (5) set, picking entry 3 gives 3
  // + 4 = 7 and the style changes.
  if (const auto style = ControlValue(shell, w, kStyleSelector);
      style && *style >= 1 && *style <= kStyles && *style + kFirstStyle != st.themeStyle) {
    st.themeStyle = static_cast<int16_t>(*style + kFirstStyle);
    ApplyThemePalette(shell);
    // The Plex controls come and go with the style.
    RemoveControlsOfWindow(st, w);
    // Comes after the removal, or the style selector would be there twice, and after the new
    // themeStyle, which decides whether the Plex controls are added.
    WindowsControls(shell, w);
    DrawBackground(shell);
    return;
  }
  if (st.themeStyle != kThemePlex) return;
  // A stored colour of 2.4 shows as entry 2 but differs from it, so the first step already
  // replaces it with 2.
  if (const auto colour = ControlValue(shell, w, kPlexColourSelector);
      colour && *colour >= 1 && *colour <= kPlexColours && *colour != st.sys(sysPlexColour)) {
    st.sys(sysPlexColour) = static_cast<float>(*colour);
    ApplyThemePalette(shell);
  }
  // This setting needs the desktop drawn again but no new palette, the reverse of the colour
  // above.
  if (const auto simple = ControlValue(shell, w, kSimpleBackgroundBox);
      simple && *simple != st.sys(sysSimpleBackground)) {
    st.sys(sysSimpleBackground) = static_cast<float>(*simple);
    DrawBackground(shell);
  }
}

// Controls go first, so a click on Save in the same step stores the values just taken from them.
void WindowsStep(Shell& shell, const PanelPlace& place) {
  FollowControls(shell, place);
  ClickPanelRows(shell, place, kRows);
}

}  // namespace

const PanelPage kWindowsPage = {
    .number = 12, .draw = DrawWindowsPage, .createControls = WindowsControls, .step = WindowsStep};

}  // namespace verox
