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
#include "settings/user_settings.h"

namespace verox {
namespace {

constexpr const char* kDecode = "C:\\VEROX\\PROGRAMS\\decode ";

struct Option {
  int y;
  SystemValue slot;
  std::string_view label;       // UTF-8
  std::string_view secondLine;  // under the first
  bool checkedWhenOff = false;  // "Icons anzeigen" is the hiding switch turned round
};
constexpr Option kOptions[] = {
    {300, sysTtyPassword, "Passwort bei TTY-Wechsel", "erforderlich"},
    {270, sysConfigurableIconMenu, "Konfigurierbares Iconmenü", ""},
    {250, sysQuickstart, "Quickstart im Systemmenü", ""},
    {230, sysAutostart, "Autostart", ""},
    {210, sysHelpTexts, "Hilfetexte", ""},
    {190, sysHideIcons, "Icons anzeigen", "", true},
};

bool Checked(const Shell& shell, const Option& option) {
  return (shell.state.sys(option.slot) != 0) != option.checkedWhenOff;
}

void DrawOption(Shell& shell, const PanelPlace& place, const Option& option) {
  if (option.secondLine.empty()) {
    DrawPanelCheckBox(shell, place, 270, option.y, Checked(shell, option),
                      Utf8ToCp437(option.label));
    return;
  }
  // Two lines fit above the next box only when the first starts level with the box.
  DrawPanelCheckBox(shell, place, 270, option.y, Checked(shell, option), "");
  DrawPanelText(shell, place, 282, option.y, Utf8ToCp437(option.label));
  DrawPanelText(shell, place, 282, option.y - 16, Utf8ToCp437(option.secondLine));
}

void DrawOptionsPage(Shell& shell, const PanelPlace& place) {
  for (const Option& option : kOptions) DrawOption(shell, place, option);
  DrawPanelButton(shell, place, 270, 150, "Speichern");
}

void OptionsStep(Shell& shell, const PanelPlace& place) {
  SharedState& st = shell.state;
  for (const Option& option : kOptions) {
    if (!PanelCheckBoxClicked(shell, place, 270, option.y)) continue;
    st.sys(option.slot) = st.sys(option.slot) == 1 ? 0 : 1;
    if (option.slot == sysHideIcons) {
      DrawBackground(shell);  // the icons come and go at once
    } else {
      const PanelDrawing drawing(shell);
      DrawOption(shell, place, option);
    }
    WaitLeftRelease(shell);
    return;
  }
  if (PanelButtonClicked(shell, place, 270, 150)) SaveConfig(shell);
}

constexpr std::string_view kSaverNote[] = {
    "Hinweis: Damit der Bild-", "schirmschoner nach 1 Minute", "aktiviert wird, dürfen Sie",
    "sich nicht in einer EXE", "Datei befinden."};

void DrawSaverSwitch(Shell& shell, const PanelPlace& place) {
  DrawPanelCheckBox(shell, place, 270, 300, shell.state.sys(sysScreensaver) == 1,
                    "Bildschirmschoner");
}

void DrawScreensaverPage(Shell& shell, const PanelPlace& place) {
  DrawSaverSwitch(shell, place);
  DrawPanelButton(shell, place, 270, 265, "Schonerdatei");
  DrawPanelFrame(shell, place, 260, 170, 492, 250);
  for (int line = 0; line < 5; ++line) {
    DrawPanelText(shell, place, 262, 232 - 15 * line, Utf8ToCp437(kSaverNote[line]));
  }
  DrawPanelButton(shell, place, 270, 150, "Speichern");
}

void ScreensaverStep(Shell& shell, const PanelPlace& place) {
  SharedState& st = shell.state;
  if (PanelCheckBoxClicked(shell, place, 270, 300)) {
    st.sys(sysScreensaver) = st.sys(sysScreensaver) == 1 ? 0 : 1;
    {
      const PanelDrawing drawing(shell);
      DrawSaverSwitch(shell, place);
    }
    WaitLeftRelease(shell);
  } else if (PanelButtonClicked(shell, place, 270, 265)) {
    OpenFileSelection(shell, place.window, "EXE", {160, 160, 380, 250});
  } else if (PanelButtonClicked(shell, place, 270, 150)) {
    SaveConfig(shell);
  }
}

// The screen saver command is run as it is: the program's path, one word.
bool TakeSaverProgram(Shell& shell, const PanelPlace&, const std::string& path) {
  if (HasCommandCharacters(path, kOneWord)) {
    throw RuntimeError(kErrBadFileName, "the screen saver's name would change the command");
  }
  shell.state.systemStrings[strScreensaverCommand] = path;
  return true;
}

bool TakeDecodeText(Shell& shell, const PanelPlace&, const std::string& text) {
  if (!text.starts_with('$')) return false;
  const std::string rest = text.substr(1);
  if (HasCommandCharacters(rest, kBlanksAllowed)) {
    throw RuntimeError(kErrBadFileName, "the text would change the decode command");
  }
  shell.machine.comspec().Run(kDecode + rest);
  DrawBackground(shell);
  return true;
}

}  // namespace

const PanelPage kOptionsPage = {.number = 41, .draw = DrawOptionsPage, .step = OptionsStep};

const PanelPage kScreensaverPage = {.number = 42,
                                    .draw = DrawScreensaverPage,
                                    .step = ScreensaverStep,
                                    .returnedFile = TakeSaverProgram};

const PanelPage kSoftwarePage = {.number = 43, .returnedFile = TakeDecodeText};

}  // namespace verox
