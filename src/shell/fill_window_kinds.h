#pragma once
// The window-kinds table (core/window_kinds.h) as the shell starts with it: the entries
// each subsystem declares for the kinds it owns (the desktop's menus, folder windows and
// file manager; the settings' control panel and colour chooser; the script windows and
// the Script-Manager; the message windows, dialogs and DOS windows), and the shell's own
// two, the input dialog and the digital clock.

#include "core/shell.h"

namespace verox {

void FillWindowKinds(Shell& shell);

}  // namespace verox
