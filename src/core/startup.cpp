/*
 * Brings the shell from login to its endless cycle: profile, mouse, cursor and display come up in
 * that order, then each turn polls the input once and pumps the machine. The steps work on the one
 * SharedState of the Shell. The loop has no exit condition of its own; Ctrl+V leaves it by
 * throwing ProgramEnd.
 */
#include "core/startup.h"

#include "core/login.h"
#include "core/runtime_error.h"
#include "screen/cursor.h"
#include "screen/machine_code.h"
#include "screen/mouse.h"
#include "screen/palette.h"

namespace verox {
namespace {

constexpr char kCtrlV = 22;

// The logged-in user's folder with fixed colours until configurations arrive.
void LoadProfile(Shell& shell) {
  SharedState& st = shell.state;
  st.userFolder = UserFolder(st.userId);
  RecreateUserTables(st, 0);
  // Stays 1 until RunShell clears it after StartDisplay, so an error thrown in between finds it
  // set.
  st.sys(sysErrorTextMode) = 1;
  st.currentWindow = 0;
  st.themeStyle = kThemeSimple;
  st.palette[1] = {0, 0, 24, 32};   // desktop
  st.palette[2] = {0, 63, 63, 63};  // text
  st.palette[3] = {0, 48, 48, 48};  // window
  st.palette[4] = {0, 24, 24, 32};  // inactive title
  st.palette[5] = {0, 8, 16, 48};   // active title
  LoadCursorImage(shell);
  LoadDosRoutine(shell);
  ClearWindowsAndControls(st);
}

void Cycle(Shell& shell) {
  SharedState& st = shell.state;
  int16_t left = 0, right = 0, column = 0, row = 0;
  PollMouse(shell, left, right, column, row);
  st.mouseX = column;
  // Turns the row round: row 0 becomes y 480, row 479 becomes y 1.
  st.mouseY = static_cast<int16_t>(480 - row);
  UpdateCursor(shell);
  st.lastKey = shell.machine.keyboard().ReadKey();
  if (st.lastKey == std::string(1, kCtrlV)) throw ProgramEnd{0, {}};
}

}  // namespace

void RunShell(Shell& shell) {
  const int restoreFlag = TakeRestoreFlag(shell);
  Login(shell, restoreFlag);
  LoadProfile(shell);
  StartMouse(shell);
  shell.state.sys(sysCursorMode) = kCursorShown;
  ShowCursor(shell);
  StartDisplay(shell);
  shell.state.sys(sysErrorTextMode) = 0;
  for (;;) {
    Cycle(shell);
    shell.machine.Pump();
  }
}

}  // namespace verox
