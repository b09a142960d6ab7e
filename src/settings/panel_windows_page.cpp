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
#include "settings/user_settings.h"

namespace verox {
namespace {

enum Order : int16_t { kStyleSelector = 1, kPlexColourSelector = 2, kSimpleBackgroundBox = 3 };
constexpr int kFirstStyle = kThemePlex - 1;  // selector entry 1 is style 5
constexpr int kStyles = 4;
constexpr int kPlexColours = 7;

void AddSelector(Shell& shell, int window, ControlRecord record, const std::string& entries) {
  record.window = static_cast<int16_t>(window);
  if (const int c = AddControl(shell.state, record); c != 0) shell.state.controlText[c] = entries;
}

void WindowsControls(Shell& shell, int window) {
  const SharedState& st = shell.state;
  AddSelector(shell, window,
              {kControlSelector, 170, 80, 150, 20, 0, kStyleSelector,
               static_cast<int16_t>(st.themeStyle - kFirstStyle)},
              SelectorText({"Plex", "VEROX DC", "Simple", "MacOS X"}));
  if (st.themeStyle != kThemePlex) return;
  AddSelector(shell, window,
              {kControlSelector, 280, 230, 100, 20, 0, kPlexColourSelector,
               static_cast<int16_t>(Nearest(st.sys(sysPlexColour)))},
              SelectorText({"Blue", "Red", "Green", "Yellow", "Silver", "Cyan", "Pink"}));
  AddControl(shell.state,
             {kControlCheckBox, 170, 60, 10, 10, static_cast<int16_t>(window), kSimpleBackgroundBox,
              static_cast<int16_t>(Nearest(st.sys(sysSimpleBackground)))});
}

void DrawFocusModes(Shell& shell, const PanelPlace& place) {
  const int mode = shell.state.focusMode;
  DrawPanelCheckBox(shell, place, 270, 240, mode == static_cast<int>(FocusMode::FollowsMouse),
                    "Focus follows cursor");
  DrawPanelCheckBox(shell, place, 270, 220, mode == static_cast<int>(FocusMode::OnClick),
                    "Focus on click");
}

void DrawWindowsPage(Shell& shell, const PanelPlace& place) {
  DrawPanelText(shell, place, 260, 355, "Windowframe:");
  DrawPanelSwatch(shell, place, 270, 330, 253, "inactive");
  DrawPanelSwatch(shell, place, 270, 300, 254, "active");
  DrawPanelSwatch(shell, place, 270, 265, 252, "Windowbackgroundcolor");
  DrawFocusModes(shell, place);
  if (shell.state.themeStyle == kThemePlex) {
    DrawPanelText(shell, place, 280, 155, "Use simple background");
  }
  DrawPanelButton(shell, place, 270, 130, "Save");
}

// The value of one of the page's controls, or nothing when it is not there.
std::optional<int> ControlValue(const Shell& shell, int window, int order) {
  const int c = FindControl(shell.state, window, order);
  if (c == 0) return std::nullopt;
  return shell.state.controls[c].value;
}

void FollowControls(Shell& shell, const PanelPlace& place) {
  SharedState& st = shell.state;
  const int w = place.window;
  if (const auto style = ControlValue(shell, w, kStyleSelector);
      style && *style >= 1 && *style <= kStyles && *style + kFirstStyle != st.themeStyle) {
    st.themeStyle = static_cast<int16_t>(*style + kFirstStyle);
    ApplyThemePalette(shell);
    // The Plex controls come and go with the style.
    RemoveControlsOfWindow(st, w);
    WindowsControls(shell, w);
    DrawBackground(shell);
    return;
  }
  if (st.themeStyle != kThemePlex) return;
  if (const auto colour = ControlValue(shell, w, kPlexColourSelector);
      colour && *colour >= 1 && *colour <= kPlexColours && *colour != st.sys(sysPlexColour)) {
    st.sys(sysPlexColour) = static_cast<float>(*colour);
    ApplyThemePalette(shell);
  }
  if (const auto simple = ControlValue(shell, w, kSimpleBackgroundBox);
      simple && *simple != st.sys(sysSimpleBackground)) {
    st.sys(sysSimpleBackground) = static_cast<float>(*simple);
    DrawBackground(shell);
  }
}

void WindowsStep(Shell& shell, const PanelPlace& place) {
  SharedState& st = shell.state;
  FollowControls(shell, place);
  constexpr struct {
    int y;
    const char* key;
  } kSwatches[] = {{330, "rc1"}, {300, "rc2"}, {265, "wc"}};
  for (const auto& swatch : kSwatches) {
    if (PanelSwatchClicked(shell, place, 270, swatch.y)) {
      OpenColourChooser(shell, swatch.key);
      return;
    }
  }
  for (const auto& [y, mode] :
       {std::pair{240, FocusMode::FollowsMouse}, {220, FocusMode::OnClick}}) {
    if (!PanelCheckBoxClicked(shell, place, 270, y)) continue;
    st.focusMode = static_cast<int16_t>(mode);
    {
      const PanelDrawing drawing(shell);
      DrawFocusModes(shell, place);
    }
    WaitLeftRelease(shell);
    return;
  }
  if (PanelButtonClicked(shell, place, 270, 130)) {
    SaveConfig(shell);
    DrawBackground(shell);
  }
}

}  // namespace

const PanelPage kWindowsPage = {
    .number = 12, .draw = DrawWindowsPage, .createControls = WindowsControls, .step = WindowsStep};

}  // namespace verox
