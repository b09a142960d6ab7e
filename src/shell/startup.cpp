#include "shell/startup.h"

#include "desktop/build_listing.h"
#include "desktop/desktop_kinds.h"
#include "platform/machine.h"
#include "screen/cursor.h"
#include "screen/mouse.h"
#include "screen/palette.h"
#include "screen/windows.h"
#include "settings/icon_services.h"
#include "shell/error_trap.h"
#include "shell/fill_window_kinds.h"
#include "shell/login_handoff.h"
#include "shell/main_loop.h"
#include "shell/per_cycle_events.h"
#include "shell/profile.h"
#include "shell/script_services.h"
#include "shell/stale_scratch_files.h"
#include "shell/system_services.h"
#include "system/scene_file.h"
#include "system/system_error.h"

namespace verox {
namespace {

enum class Start { Program, AfterLogOff };

// The desktop comes up: the shell's cursor, the display, errors shown on the desktop
// from now on.
void ShowDesktop(Shell& shell, ErrorTrap& trap) {
  SharedState& st = shell.state;
  st.sys(sysCursorMode) = kCursorShown;
  ShowCursor(shell);
  trap.Run(shell, [&] { StartDisplay(shell); });
  st.sys(sysErrorTextMode) = 0;
}

// After a login: the desktop comes up with the desktop current.
void EnterDesktop(Shell& shell, ErrorTrap& trap) {
  ShowDesktop(shell, trap);
  shell.state.currentWindow = 0;
}

// A login that cannot be carried out (a full disk, say) shows the full-screen error box:
// the user frees the disk and goes on with Enter, and the login is tried again; Ctrl+V
// ends the program. The shell never goes on with the desktop of the user before.
LoginEnd CheckedLogin(Shell& shell, int restoreFlag) {
  for (;;) {
    try {
      return Login(shell, restoreFlag);
    } catch (const RuntimeError& error) {
      ShowErrorBox(shell, error.number());
    }
  }
}

// Logins on the terminal shown until a user logs in (true), or until a login left
// without a user brings back the desktop of another terminal (false).
bool LoginOnSomeTerminal(Shell& shell, ErrorTrap& trap, int restoreFlag) {
  for (;;) {
    const LoginEnd end = CheckedLogin(shell, restoreFlag);
    if (end.loggedIn) return true;
    bool desktop = false;
    trap.Run(shell, [&] { desktop = LeaveLogin(shell, end.terminal); });
    if (desktop) return false;
  }
}

constexpr std::string_view kDamagedSavedDesktop =
    "<=>C:\\VEROX\\DATEN\\SYSTEM\\SAFERECV.DAT;<=>is damaged: the desktop saved there;"
    "<=>is not restored. The file stays;<=>as it is, to be looked at.";

// True when a user logged in; false when the desktop of another terminal came back.
bool LogIn(Shell& shell, ErrorTrap& trap, int restoreFlag, Start start,
           const StartOptions& options) {
  SharedState& st = shell.state;
  if (!LoginOnSomeTerminal(shell, trap, restoreFlag)) {
    // The other terminal's scene is loaded: its desktop comes back as it was left.
    ShowDesktop(shell, trap);
    return false;
  }
  st.sys(sysCursorMode) = kCursorDriver;
  LoadProfile(shell, trap);
  if (options.profileLoaded) options.profileLoaded(shell);
  if (start == Start::Program) StartMouse(shell);
  // A saved desktop that cannot be read is reported and the user starts on a clean one;
  // one that is there but does not read as a desktop is named and kept.
  const DosFs& fs = shell.machine.fs();
  const bool damaged = restoreFlag == 1 && fs.Exists(kSavedSceneFile) && !SceneUser(fs, 0);
  const bool restored =
      restoreFlag == 1 && !damaged && trap.Run(shell, [&] { shell.services.loadScene(shell, 0); });
  if (!restored) {
    if (start == Start::Program) {
      // The task files and the driver table, DRIVER.TMP.
      trap.Run(shell, [&] { shell.services.resetTaskFiles(shell); });
    }
    if (st.sys(sysAutostart) == 1) trap.Run(shell, [&] { RunAutorun(shell); });
  }
  EnterDesktop(shell, trap);
  if (damaged) ShowMessageWindow(shell, 120, 160, 400, 130, std::string(kDamagedSavedDesktop));
  return true;
}

}  // namespace

void PrepareShell(Shell& shell) {
  FillWindowKinds(shell);
  FillSystemServices(shell);
  FillIconServices(shell);
  FillScriptServices(shell);
}

void StartShell(Shell& shell, const StartOptions& options) {
  SharedState& st = shell.state;
  RemoveStaleScratchFiles(shell);
  PrepareShell(shell);
  st.mouseX = 320;
  st.mouseY = 240;
  st.currentTty = 1;
  ErrorTrap trap;
  for (int n = 1; n <= kTerminals; ++n)
    trap.Run(shell, [&] { shell.services.saveScene(shell, -n); });
  // The drive list of the file manager and the scripts' last drive: the drives mapped now.
  trap.Run(shell, [&] { WriteLastDrive(shell); });
  int restoreFlag = 0;
  trap.Run(shell, [&] { restoreFlag = TakeRestoreFlag(shell); });
  LogIn(shell, trap, restoreFlag, Start::Program, options);
  if (options.desktopUp) options.desktopUp(shell);
}

void RunShell(Shell& shell, const StartOptions& options) {
  StartShell(shell, options);
  MainLoop(shell);
}

bool Relogin(Shell& shell) {
  ErrorTrap trap;
  return LogIn(shell, trap, 0, Start::AfterLogOff, {});
}

void RunAutorun(Shell& shell) {
  DosFile file = shell.machine.fs().Open(shell.state.userFolder + "autorun.run", OpenMode::Input);
  while (!file.AtEnd()) {
    std::string item = file.ReadText();
    item.erase(0, item.find_first_not_of(' '));
    item.erase(item.find_last_not_of(' ') + 1);
    if (!item.empty()) shell.services.launchTask(shell, item);
  }
}

}  // namespace verox
