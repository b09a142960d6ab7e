/*
 * Ends the current task over an error and shows the user why. Both entry points meet in Report,
 * which composes the text in the shared textOut, sets the task to state 0 and then opens the
 * window. Task slot and line number come from the shared state, so both must still describe the
 * failing statement.
 */
#include "script/script_error.h"

#include <array>

#include "base/number_text.h"
#include "base/rounding.h"
#include "platform/cp437.h"
#include "screen/windows.h"
#include "script/script.h"
#include "script/step.h"
#include "script/task_slots.h"

namespace verox {
namespace {

// Indexed by error code, so the order must follow ScriptErrorCode; entry 0 only fills the place of
// code 0.
constexpr std::array<const char*, 23> kMessages = {
    "",
    "Variable nicht gefunden",
    "Parameter fehlt",
    "Knopfname bereits vergeben",
    "Sprungmarke nicht gefunden",
    "Variablenname bereits vergeben",
    "\" oder Text fehlt",
    "End Sub ohne Subanfang",
    "Unverträgliche Datentypen",
    "Ungleiche Datentypen",
    "Variablenangabe fehlt",
    "Division durch 0",
    "Datei nicht abgeschlossen",
    "Fehler in mathematischer Funktion",
    "Sub-Prozedur nicht gefunden",
    "Ungültige Startpostition in Datei",
    "End key/End button ohne onkey/onbutton",
    "Zu tief verschachtelt",
    "Kein freier Knopf",
    "Wert außerhalb des Bereichs",
    "Taskdatei beschädigt",
    "Treiber-Sub endet nicht",
    "Script zu lang",
};

// The task is stopped before a window slot is sought, so it ends even when no window can be shown.
void Report(Shell& shell, int code, const std::string& message) {
  SharedState& st = shell.state;
  const int slot = st.currentTask;
  st.textOut = "         Script-Fehler;" + message + ";Fehler" +
               NumberText(static_cast<float>(code)) + " in Zeile" +
               NumberText(st.sys(sysStatementLine));
  SetTaskState(shell, slot, 0);
  if (!HasFreeWindowSlot(shell)) return;
  WindowSpec window = MessageSpec(st.textOut);
  window.refA = TaskRef(slot);
  window.title = "scriptfehler";
  OpenWindow(shell, window);
  st.currentWindow = static_cast<int16_t>(Floor(st.sys(sysLastWindow)));
}

}  // namespace

std::string ScriptErrorMessage(int code) {
  if (code < 1 || code >= static_cast<int>(kMessages.size())) return {};
  return Utf8ToCp437(kMessages[code]);
}

void ScriptError(Shell& shell, int code) {
  Report(shell, code, ScriptErrorMessage(code));
}

void ScriptRuntimeError(Shell& shell, int number) {
  Report(shell, number, "");
}

}  // namespace verox
