// Page 11, "Background": the desktop colour, the wallpaper switch and file, Save. A change
// shows on the desktop at once.

#include "screen/background.h"
#include "screen/mouse.h"
#include "settings/panel_pages.h"
#include "settings/user_settings.h"

namespace verox {
namespace {

void DrawBackgroundPage(Shell& shell, const PanelPlace& place) {
  DrawPanelFrame(shell, place, 260, 260, 450, 355);
  DrawPanelSwatch(shell, place, 270, 330, kDesktopColour, "Backgroundcolor");
  DrawPanelCheckBox(shell, place, 270, 300, shell.state.sys(sysWallpaper) == 1, "Wallpaper");
  DrawPanelButton(shell, place, 270, 270, "Wallpaper file");
  DrawPanelButton(shell, place, 270, 150, "Save");
}

void BackgroundStep(Shell& shell, const PanelPlace& place) {
  SharedState& st = shell.state;
  if (PanelSwatchClicked(shell, place, 270, 330)) {
    OpenColourChooser(shell, "hc");
  } else if (PanelCheckBoxClicked(shell, place, 270, 300)) {
    // The wallpaper goes on only when there is a wallpaper file to show.
    const bool on = st.sys(sysWallpaper) == 1;
    if (on || !st.systemStrings[strWallpaper].empty()) {
      st.sys(sysWallpaper) = on ? 0 : 1;
      DrawBackground(shell);
    }
    WaitLeftRelease(shell);
  } else if (PanelButtonClicked(shell, place, 270, 270)) {
    OpenFileSelection(shell, place.window, "PG2");
  } else if (PanelButtonClicked(shell, place, 270, 150)) {
    DrawBackground(shell);
    SaveConfig(shell);
  }
}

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
