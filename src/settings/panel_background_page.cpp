// Page 11, "Background": the desktop colour, the wallpaper switch and file, Save. A change
// shows on the desktop at once.

#include "screen/background.h"
#include "screen/mouse.h"
#include "settings/panel_pages.h"
#include "settings/panel_rows.h"
#include "settings/user_settings.h"

namespace verox {
namespace {

// The wallpaper goes on only when there is a wallpaper file to show.
void ToggleWallpaper(Shell& shell, const PanelPlace&, const PanelRow&) {
  SharedState& st = shell.state;
  const bool on = st.sys(sysWallpaper) == 1;
  // Switching off works without a file name. When the switch is off and the name is empty, neither
  // the state nor the screen changes.
  if (on || !st.systemStrings[strWallpaper].empty()) {
    st.sys(sysWallpaper) = on ? 0 : 1;
    DrawBackground(shell);
  }
  // Waiting here keeps one long press from being taken as several toggles.
  WaitLeftRelease(shell);
}

// The page's choices are already in the shared state by now, so this has nothing to collect from
// the rows.
void Save(Shell& shell, const PanelPlace&, const PanelRow&) {
  DrawBackground(shell);
  SaveConfig(shell);
}

// Drawn from first to last, so the frame comes before the swatch, check box and file button inside
// it. Save, at y 150, lies below the frame's lower edge at 260.
constexpr PanelRow kRows[] = {
    {.kind = PanelRowKind::Frame, .x = 260, .y = 260, .x2 = 450, .y2 = 355},
    {.kind = PanelRowKind::Swatch,
     .x = 270,
     .y = 330,
     .label = "Backgroundcolor",
     .action = ChooseSwatchColour,
     .value = kDesktopColour,
     .argument = "hc"},
    {.kind = PanelRowKind::CheckBox,
     .x = 270,
     .y = 300,
     .label = "Wallpaper",
     .action = ToggleWallpaper,
     .checked = ValueIsOn,
     .value = sysWallpaper},
    {.kind = PanelRowKind::Button,
     .x = 270,
     .y = 270,
     .label = "Wallpaper file",
     .action = ChooseFile,
     .argument = "PG2"},
    {.kind = PanelRowKind::Button, .x = 270, .y = 150, .label = "Save", .action = Save},
};

void DrawBackgroundPage(Shell& shell, const PanelPlace& place) {
  DrawPanelRows(shell, place, kRows);
}

void BackgroundStep(Shell& shell, const PanelPlace& place) {
  ClickPanelRows(shell, place, kRows);
}

// The cache value is cleared before the drawing, so that DrawBackground does not go by a
// background kept for the previous file. The wallpaper switch is left as it was, and the path is
// not written to the configuration until Save. Returning true tells the panel that the path has
// been used.
bool TakeWallpaper(Shell& shell, const PanelPlace&, const std::string& path) {
  shell.state.systemStrings[strWallpaper] = path;
  shell.state.sys(sysBackgroundCacheValid) = 0;
  DrawBackground(shell);
  return true;
}

}  // namespace

const PanelPage kBackgroundPage = {.number = 11,
                                   .draw = DrawBackgroundPage,
                                   .step = BackgroundStep,
                                   .returnedFile = TakeWallpaper};

}  // namespace verox
