// Page 13, "Fonts": the text colour and the font file, Save. A new font shows at once.

#include "screen/background.h"
#include "screen/text.h"
#include "settings/panel_pages.h"
#include "settings/user_settings.h"

namespace verox {
namespace {

void DrawFontsPage(Shell& shell, const PanelPlace& place) {
  DrawPanelButton(shell, place, 270, 330, "Font library");
  DrawPanelSwatch(shell, place, 270, 270, kDefaultTextColour, "Font color");
  DrawPanelButton(shell, place, 270, 150, "Save");
}

void FontsStep(Shell& shell, const PanelPlace& place) {
  if (PanelButtonClicked(shell, place, 270, 330)) {
    OpenFileSelection(shell, place.window, "ISF");
  } else if (PanelSwatchClicked(shell, place, 270, 270)) {
    OpenColourChooser(shell, "sc");
  } else if (PanelButtonClicked(shell, place, 270, 150)) {
    SaveConfig(shell);
    DrawBackground(shell);
  }
}

bool TakeFont(Shell& shell, const PanelPlace&, const std::string& path) {
  shell.state.fontFile = path;
  DrawBackground(shell);
  return true;
}

}  // namespace

const PanelPage kFontsPage = {
    .number = 13, .draw = DrawFontsPage, .step = FontsStep, .returnedFile = TakeFont};

}  // namespace verox
