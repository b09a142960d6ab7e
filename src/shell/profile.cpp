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

// A configuration that broke off before its colours leaves the theme colours black, and
// black text on black windows would hide even the report of the damage. Such a profile
// gets readable colours for this session: a teal desktop, white text, grey windows.
void KeepTextReadable(SharedState& st) {
  for (int row = 1; row <= 5; ++row) {
    for (int column = 1; column <= 3; ++column) {
      if (st.palette[row][column] != 0) return;
    }
  }
  static constexpr int16_t kReadable[5][3] = {
      {0, 30, 30}, {63, 63, 63}, {30, 30, 30}, {32, 32, 34}, {0, 6, 34}};
  for (int row = 1; row <= 5; ++row) {
    for (int column = 1; column <= 3; ++column)
      st.palette[row][column] = kReadable[row - 1][column - 1];
  }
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
  if (!trap.Run(shell, [&] { LoadUserSettings(shell, true); })) KeepTextReadable(st);
  trap.Run(shell, [&] { LoadCursorImage(shell); });
  trap.Run(shell, [&] { LoadDosRoutine(shell); });
  ClearWindowsAndControls(st);
}

}  // namespace verox
