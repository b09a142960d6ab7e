#include "shell/shell_services.h"

#include <string>

#include "base/number_text.h"
#include "base/rounding.h"
#include "platform/machine.h"

namespace verox {
namespace {

std::string TerminalFile(int n) {
  return "C:\\VEROX\\DATEN\\SYSTEM\\task" + std::to_string(n) + ".dat";
}

// The empty scene of a terminal: who is logged in ("-1,anmeld": nobody), the pointer,
// system values 1 to 100 at 0, the separator line, system strings 1 to 5 empty. The
// terminal switch reads no further than the first line of an empty scene.
void SaveEmptyScene(Shell& shell, int n) {
  if (n >= 0) return;  // the live scenes come with the scene files
  std::string text = "-1,anmeld\r\n" +
                     ItemLine().Number(shell.state.mouseX).Number(shell.state.mouseY).str() +
                     "\r\n";
  for (int slot = 1; slot <= 100; ++slot) text += "0\r\n";
  text += std::string(25, '-') + "\r\n";
  for (int slot = 1; slot <= 5; ++slot) text += "\r\n";
  shell.machine.fs().WriteAll(TerminalFile(-n), text);
}

// Reads who is logged in on terminal n.
void LoadSceneUser(Shell& shell, int n) {
  if (n < 1) return;
  DosFile file = shell.machine.fs().Open(TerminalFile(n), OpenMode::Input);
  shell.state.userId = static_cast<int16_t>(Nearest(file.ReadNumber()));
  shell.state.userFolder = file.ReadText();
}

}  // namespace

void FillShellServices(Shell& shell) {
  Services& services = shell.services;
  services.saveScene = SaveEmptyScene;
  services.loadScene = LoadSceneUser;
}

}  // namespace verox
