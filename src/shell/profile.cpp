#include "shell/profile.h"

#include "base/rounding.h"
#include "base/runtime_error.h"
#include "platform/machine.h"
#include "screen/cursor.h"
#include "screen/machine_code.h"
#include "screen/palette.h"
#include "settings/user_settings.h"

namespace verox {

void LoadProfile(Shell& shell) {
  SharedState& st = shell.state;
  st.userFolder = UserFolder(st.userId);
  DosFile dims = shell.machine.fs().Open(st.userFolder + "dims.num", OpenMode::Input);
  const float count = dims.ReadNumber();
  // The icon count is a 16-bit integer; a damaged file must not size the table at will.
  if (!(count >= 0 && count <= 32767)) throw RuntimeError(kErrOverflow, "icon count out of range");
  RecreateUserTables(st, Nearest(count));
  st.sys(sysErrorTextMode) = 1;
  st.currentWindow = 0;
  st.themeStyle = kThemePlex;
  LoadUserSettings(shell, true);
  LoadCursorImage(shell);
  LoadDosRoutine(shell);
  ClearWindowsAndControls(st);
}

}  // namespace verox
