#include "shell/profile.h"

#include "base/rounding.h"
#include "base/runtime_error.h"
#include "platform/machine.h"
#include "screen/cursor.h"
#include "screen/machine_code.h"
#include "screen/palette.h"
#include "settings/user_settings.h"
#include "shell/error_trap.h"

namespace verox {
namespace {

int ReadIconCount(Shell& shell) {
  DosFile dims = shell.machine.fs().Open(shell.state.userFolder + "dims.num", OpenMode::Input);
  const float count = dims.ReadNumber();
  // The icon count is a 16-bit integer; a damaged file must not size the table at will.
  if (!(count >= 0 && count <= 32767)) throw RuntimeError(kErrOverflow, "icon count out of range");
  return Nearest(count);
}

}  // namespace

void LoadProfile(Shell& shell, ErrorTrap& trap) {
  SharedState& st = shell.state;
  st.userFolder = UserFolder(st.userId);
  st.sys(sysErrorTextMode) = 1;  // reports wait for the desktop
  int iconCount = 0;
  trap.Run(shell, [&] { iconCount = ReadIconCount(shell); });
  RecreateUserTables(st, iconCount);
  st.sys(sysErrorTextMode) = 1;
  st.currentWindow = 0;
  st.themeStyle = kThemePlex;
  trap.Run(shell, [&] { LoadUserSettings(shell, true); });
  trap.Run(shell, [&] { LoadCursorImage(shell); });
  trap.Run(shell, [&] { LoadDosRoutine(shell); });
  ClearWindowsAndControls(st);
}

}  // namespace verox
