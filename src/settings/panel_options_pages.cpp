// The Options pages: the system options (41), the screen saver (42) and page 43, which
// only hands a returned text beginning with "$" to the program decode.

#include <string>
#include <string_view>

#include "base/command_words.h"
#include "base/runtime_error.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "screen/background.h"
#include "screen/mouse.h"
#include "settings/panel_pages.h"
#include "settings/panel_rows.h"
#include "settings/user_settings.h"

namespace verox {
namespace {

// The blank at the end separates the program from its argument, because TakeDecodeText appends the
// text directly.
constexpr const char* kDecode = "C:\\VEROX\\PROGRAMS\\decode ";

// Any value other than 0 counts as set, whereas ValueIsOn accepts 1 alone.
bool OptionIsOn(const Shell& shell, const PanelRow& row) {
  return shell.state.sys(static_cast<SystemValue>(row.value)) != 0;
}
// "Icons anzeigen" is the hiding switch turned round.
bool IconsShown(const Shell& shell, const PanelRow& row) {
  return !OptionIsOn(shell, row);
}

// The reference writes straight into the shared state, so the new value must be set before the
// drawing, which reads it again through the row's check. Hiding or showing icons affects the whole
// desktop and repaints it; for the other options it is enough to draw the one row again.
void ToggleOption(Shell& shell, const PanelPlace& place, const PanelRow& row) {
  const auto option = static_cast<SystemValue>(row.value);
  float& value = shell.state.sys(option);
  value = value == 1 ? 0 : 1;
  if (option == sysHideIcons) {
    DrawBackground(shell);  // the icons come and go at once
  } else {
    const PanelDrawing drawing(shell);
    DrawPanelRow(shell, place, row);
  }
  WaitLeftRelease(shell);
}

// No redraw is needed, since the toggles have already shown their effect.
void Save(Shell& shell, const PanelPlace&, const PanelRow&) {
  SaveConfig(shell);
}

// Builds a check box row at the page's common left edge. The default check suits an option whose
// box is set when its value is; pass another one for a switch with the opposite sense, as
// IconsShown does for sysHideIcons.
constexpr PanelRow Option(int y, SystemValue option, std::string_view label,
                          std::string_view secondLine = {},
                          bool (*checked)(const Shell&, const PanelRow&) = OptionIsOn) {
  return {.kind = PanelRowKind::CheckBox,
          .x = 270,
          .y = y,
          .label = label,
          .secondLine = secondLine,
          .action = ToggleOption,
          .checked = checked,
          .value = option};
}

// The first option has two lines, the second drawn 16 lower at 284, so the next box follows after
// 30 instead of the usual 20.
constexpr PanelRow kOptionRows[] = {
    Option(300, sysTtyPassword, "Passwort bei TTY-Wechsel", "erforderlich"),
    Option(270, sysConfigurableIconMenu, "Konfigurierbares Iconmenü"),
    Option(250, sysQuickstart, "Quickstart im Systemmenü"),
    Option(230, sysAutostart, "Autostart"),
    Option(210, sysHelpTexts, "Hilfetexte"),
    Option(190, sysHideIcons, "Icons anzeigen", {}, IconsShown),
    {.kind = PanelRowKind::Button, .x = 270, .y = 150, .label = "Speichern", .action = Save},
};

void DrawOptionsPage(Shell& shell, const PanelPlace& place) {
  DrawPanelRows(shell, place, kOptionRows);
}

void OptionsStep(Shell& shell, const PanelPlace& place) {
  ClickPanelRows(shell, place, kOptionRows);
}

// Works like ToggleOption for an option without effect on the desktop: the value changes first,
// then the row is drawn from it.
void ToggleSaver(Shell& shell, const PanelPlace& place, const PanelRow& row) {
  float& on = shell.state.sys(sysScreensaver);
  on = on == 1 ? 0 : 1;
  {
    // The inner block ends the PanelDrawing before the wait for the button, so it does not last as
    // long as the button is held.
    const PanelDrawing drawing(shell);
    DrawPanelRow(shell, place, row);
  }
  WaitLeftRelease(shell);
}

// At the size the file manager lays its controls out for (not 380 x 250, which cut them).
void ChooseSaver(Shell& shell, const PanelPlace& place, const PanelRow&) {
  // The file type is given here, so the row that calls this needs no argument.
  OpenFileSelection(shell, place.window, "EXE", {.x = 160, .y = 160});
}

constexpr PanelRow SaverNote(int line, std::string_view text) {
  return {.kind = PanelRowKind::Text, .x = 262, .y = 232 - 15 * line, .label = text};
}

// The notes and the frame have no action, so ClickPanelRows passes over them.
constexpr PanelRow kScreensaverRows[] = {
    {.kind = PanelRowKind::CheckBox,
     .x = 270,
     .y = 300,
     .label = "Bildschirmschoner",
     .action = ToggleSaver,
     .checked = ValueIsOn,
     .value = sysScreensaver},
    {.kind = PanelRowKind::Button,
     .x = 270,
     .y = 265,
     .label = "Schonerdatei",
     .action = ChooseSaver},
    {.kind = PanelRowKind::Frame, .x = 260, .y = 170, .x2 = 492, .y2 = 250},
    SaverNote(0, "Hinweis: Damit der Bild-"),
    SaverNote(1, "schirmschoner nach 1 Minute"),
    SaverNote(2, "aktiviert wird, dürfen Sie"),
    SaverNote(3, "sich nicht in einer EXE"),
    SaverNote(4, "Datei befinden."),
    {.kind = PanelRowKind::Button, .x = 270, .y = 150, .label = "Speichern", .action = Save},
};

void DrawScreensaverPage(Shell& shell, const PanelPlace& place) {
  DrawPanelRows(shell, place, kScreensaverRows);
}

void ScreensaverStep(Shell& shell, const PanelPlace& place) {
  ClickPanelRows(shell, place, kScreensaverRows);
}

// The screen saver command is run as it is: the program's path, one word.
bool TakeSaverProgram(Shell& shell, const PanelPlace&, const std::string& path) {
  // Checked before it is stored, so a refused path leaves the previous command in place.
  if (HasCommandCharacters(path, kOneWord)) {
    throw RuntimeError(kErrBadFileName, "the screen saver's name would change the command");
  }
  shell.state.systemStrings[strScreensaverCommand] = path;
  return true;
}

// Given "$abc", this runs the decode program with "abc". Text without the "$" is left to the
// caller by returning false. Blanks are accepted here, unlike in the screen saver's path, so the
// rest may hold several words; the check must come before the text is joined to the command.
bool TakeDecodeText(Shell& shell, const PanelPlace&, const std::string& text) {
  if (!text.starts_with('$')) return false;
  const std::string rest = text.substr(1);
  if (HasCommandCharacters(rest, kBlanksAllowed)) {
    throw RuntimeError(kErrBadFileName, "the text would change the decode command");
  }
  shell.machine.comspec().Run(kDecode + rest);
  // Repaints the desktop once the program has been run.
  DrawBackground(shell);
  return true;
}

}  // namespace

// Has no returnedFile, so a path that comes back to this page stays in the content.
const PanelPage kOptionsPage = {.number = 41, .draw = DrawOptionsPage, .step = OptionsStep};

const PanelPage kScreensaverPage = {.number = 42,
                                    .draw = DrawScreensaverPage,
                                    .step = ScreensaverStep,
                                    .returnedFile = TakeSaverProgram};

// With no draw or step of its own, this page relies on callers testing those pointers for null
// before using them.
const PanelPage kSoftwarePage = {.number = 43, .returnedFile = TakeDecodeText};

}  // namespace verox
