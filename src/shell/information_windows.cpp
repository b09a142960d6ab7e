/*
 * Builds the texts of the information and version windows and shows both through one function,
 * which gives them the same place and size.
 */
#include "base/number_text.h"
#include "platform/machine.h"
#include "screen/windows.h"
#include "shell/per_cycle_events.h"

namespace verox {
namespace {

constexpr const char* kVersionFile = "c:\\verox\\daten\\system\\version.num";
// The information window's stack is 4000 bytes that nothing here takes: all of it is free.
constexpr float kStackFreePercent = 100;

}  // namespace

void ShowMessage(Shell& shell, const std::string& content) {
  ShowMessageWindow(shell, 160, 160, 300, 160, content);
}

std::string InformationText(const Shell& shell) {
  const SharedState& st = shell.state;
  int running = 0;
  // Adds 1 for each slot whose task file is not empty: two filled slots make `running` 2.
  for (int f = 1; f <= kTaskSlots; ++f) running += !st.tasks.taskFile[f].empty();
  return "Anzahl laufender Scripts:" + NumberText(static_cast<float>(running)) + ";" +
         NumberText(kStackFreePercent) + "% Stack free;TTY:" + NumberText(st.currentTty) +
         "  UserID:" + NumberText(st.userId);
}

void ShowInformationWindow(Shell& shell) {
  ShowMessage(shell, InformationText(shell));
}

void ShowVersionWindow(Shell& shell) {
  // Only the first line of the file is used, and it is read anew on each call. An error while
  // reading leaves the function before a window is shown.
  const std::string version = shell.machine.fs().Open(kVersionFile, OpenMode::Input).ReadLine();
  ShowMessage(shell, "VEROX KALIVRANDO Version " + version +
                         ";;A desktop of the 1990s,;rebuilt for Linux today.");
}

}  // namespace verox
