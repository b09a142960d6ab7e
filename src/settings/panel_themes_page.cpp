// Page 14, "Themes": a theme loaded from a file of the user's choice or by a click on its
// name in the list (the first 12 names of the theme list, in two columns of six), and the
// current settings saved as a new theme under the name typed into the page's field.

#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "platform/machine.h"
#include "screen/primitives.h"
#include "screen/text_box.h"
#include "settings/panel_pages.h"
#include "settings/panel_rows.h"
#include "settings/theme_files.h"

namespace verox {
namespace {

constexpr std::size_t kShownThemes = 12;
constexpr int kNamesPerColumn = 6;
constexpr int kColumnWidth = 100;
constexpr std::size_t kShownNameLength = 10;  // what fits a column
constexpr int16_t kNameField = 1;

// The listed names; none when the list cannot be read (its error came when the page
// opened, and comes again with a click on the list).
std::vector<std::string> ListedThemes(const Shell& shell) {
  try {
    return ReadThemeList(shell.machine.fs(), kShownThemes);
  } catch (const RuntimeError&) {
    return {};
  }
}

int CellX(std::size_t i) {
  return 280 + kColumnWidth * static_cast<int>(i / kNamesPerColumn);
}
int CellY(std::size_t i) {
  return 300 - 20 * (static_cast<int>(i % kNamesPerColumn) + 1);
}

void ThemesControls(Shell& shell, int window) {
  const int c = AddControl(shell.state, {kControlTextBox, 260, 35, 100, 20,
                                         static_cast<int16_t>(window), kNameField, 0});
  if (c != 0) shell.state.focusControl = static_cast<int16_t>(c);
}

void SaveNamedTheme(Shell& shell, const PanelPlace& place, const PanelRow&);

// The list of themes lies in the frame; its names are drawn and clicked by the page.
constexpr PanelRow kListFrame = {
    .kind = PanelRowKind::Frame, .x = 270, .y = 180, .x2 = 470, .y2 = 300};

constexpr PanelRow kRows[] = {
    {.kind = PanelRowKind::Button,
     .x = 270,
     .y = 310,
     .label = "Load",
     .action = ChooseFile,
     .argument = "DFS"},
    kListFrame,
    // Two lines, the first above the name field that follows the second.
    {.kind = PanelRowKind::Button, .x = 270, .y = 150, .action = SaveNamedTheme},
    {.kind = PanelRowKind::Text, .x = 297, .y = 156, .label = "Save current settings as"},
    {.kind = PanelRowKind::Text, .x = 297, .y = 135, .label = "theme:"},
};

void DrawThemesPage(Shell& shell, const PanelPlace& place) {
  DrawPanelRows(shell, place, kRows);
  // The line between the two columns, and the names.
  FillRect(shell, place.X(370), place.Y(kListFrame.y + 1), place.X(370), place.Y(kListFrame.y2 - 1),
           7);
  FillRect(shell, place.X(371), place.Y(kListFrame.y + 1), place.X(371), place.Y(kListFrame.y2 - 1),
           0);
  const std::vector<std::string> names = ListedThemes(shell);
  for (std::size_t i = 0; i < names.size(); ++i) {
    DrawPanelText(shell, place, CellX(i), CellY(i), names[i].substr(0, kShownNameLength));
  }
}

void ShowProblem(Shell& shell, const std::string& problem) {
  if (!problem.empty()) ShowPanelMessage(shell, problem);
}

void LoadListedTheme(Shell& shell, const std::string& name) {
  std::string problem = ThemeNameProblem(name);
  if (problem.empty()) problem = LoadTheme(shell, ThemeFilePath(name));
  ShowProblem(shell, problem);
}

void SaveNamedTheme(Shell& shell, const PanelPlace& place, const PanelRow&) {
  const int c = FindControl(shell.state, place.window, kNameField);
  std::string name;
  if (c != 0) {
    name = std::move(shell.state.controlText[c]);
    shell.state.controlText[c].clear();
    DrawTextBox(shell, c);
  }
  const std::string problem = SaveTheme(shell, name);
  if (!problem.empty()) {
    ShowProblem(shell, problem);
    return;
  }
  RedrawPanel(shell);
}

void ThemesStep(Shell& shell, const PanelPlace& place) {
  if (ClickPanelRows(shell, place, kRows)) return;
  if (!ClickIn(shell, place, kListFrame.x, kListFrame.y, kListFrame.x2, kListFrame.y2)) return;
  const std::vector<std::string> names = ReadThemeList(shell.machine.fs(), kShownThemes);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int x = CellX(i);
    const int y = CellY(i);
    if (names[i].empty() || !PointerIn(shell, place, x, y, x + kColumnWidth, y + 20)) continue;
    LoadListedTheme(shell, names[i]);
    return;
  }
}

// A list that cannot be read (a missing schemen.dat: error 53) is reported as the page opens.
void ReadListAsOpened(Shell& shell, const PanelPlace&) {
  ReadThemeList(shell.machine.fs(), kShownThemes);
}

bool TakeThemeFile(Shell& shell, const PanelPlace&, const std::string& path) {
  ShowProblem(shell, LoadTheme(shell, path));
  return true;
}

}  // namespace

const PanelPage kThemesPage = {.number = 14,
                               .draw = DrawThemesPage,
                               .createControls = ThemesControls,
                               .opened = ReadListAsOpened,
                               .step = ThemesStep,
                               .returnedFile = TakeThemeFile};

}  // namespace verox
