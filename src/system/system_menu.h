#pragma once
// The system menu (kind 10): the shell's start menu at the top right. Its entries, at
// x 515 to 540, from the top: "Controls" (the control panel), "Log Off" (ends this
// terminal's tasks and logs off), "VEROX-Page" (the web page of QP.URL in the host's
// browser), "Execute" (a command through the input dialog) and "Quit" (the quit dialog).
// With quick start on, the menu is wider and offers the last two commands again.

#include <string>

#include "core/shell.h"

namespace verox {

inline constexpr const char* kFunnyCursorCommand =
    "C:\\VEROX\\PG2CUR.EXE C:\\VEROX\\DATEN\\ICONS\\CURSORS\\3D.PG2";
inline constexpr const char* kWebPageCommand =
    "start /max rundll32.exe shdocvw.dll,OpenURL C:\\VEROX\\DATEN\\SYSTEM\\QP.URL";

// The handler of the current system menu: first a command handed in by the input dialog
// (the menu's content), then a click on one of the entries.
void SystemMenu(Shell& shell);

// The menu's buttons and labels, and the quick start part when it is on.
void DrawSystemMenu(Shell& shell, int window);

// A command typed into "Execute": "funny cursor" changes the cursor; anything else becomes
// the last command of the quick start history (quick.dat) and is started.
void RunMenuCommand(Shell& shell, const std::string& command);

}  // namespace verox
