// Page 13, "Fonts": the text colour and the font file, Save. A new font shows at once.

#include "screen/background.h"
#include "screen/text.h"
#include "settings/panel_pages.h"
#include "settings/panel_rows.h"
#include "settings/user_settings.h"

namespace verox {
namespace {

// The configuration is written first; if SaveConfig throws, the redraw does not happen.
void Save(Shell& shell, const PanelPlace&, const PanelRow&) {
  SaveConfig(shell);
  DrawBackground(shell);
}

// The swatch carries two keys: value is the palette entry it shows, argument the text handed to
// the colour chooser. The font button's argument is the file type asked for.
constexpr PanelRow kRows[] = {
    {.kind = PanelRowKind::Button,
     .x = 270,
     .y = 330,
     .label = "Font library",
     .action = ChooseFile,
     .argument = "ISF"},
    {.kind = PanelRowKind::Swatch,
     .x = 270,
     .y = 270,
     .label = "Font color",
     .action = ChooseSwatchColour,
     .value = kDefaultTextColour,
     .argument = "sc"},
    {.kind = PanelRowKind::Button, .x = 270, .y = 150, .label = "Save", .action = Save},
};

void DrawFontsPage(Shell& shell, const PanelPlace& place) {
  DrawPanelRows(shell, place, kRows);
}

void FontsStep(Shell& shell, const PanelPlace& place) {
  ClickPanelRows(shell, place, kRows);
}

// Replaces the font path in the shared state and repaints with it. SaveConfig is not called here,
// so keeping the choice takes a click on Save.
bool TakeFont(Shell& shell, const PanelPlace&, const std::string& path) {
  shell.state.fontFile = path;
  DrawBackground(shell);
  return true;
}

}  // namespace

const PanelPage kFontsPage = {
    .number = 13, .draw = DrawFontsPage, .step = FontsStep, .returnedFile = TakeFont};

}  // namespace verox
