#pragma once
// The login hand-off of the start-up: the shell writes -1 as the login result, runs the
// login program and reads back the number of the user who logged in; a system whose
// login switch is off starts as user 0 without it (settings/login_exchange.h).

#include <string>
#include <string_view>

#include "core/shell.h"
#include "system/scene_file.h"

namespace verox {

// SHA-256 of the login program that the installation lays down.
inline constexpr std::string_view kLoginProgramDigest =
    "35f680dc94f7f1b34beca753cd2f760bebbb8e5cfc281705e537c4eb7ba0a959";

// The restore flag (1: a saved desktop is to be restored at this start). SAVEREC.SYS is
// rewritten "0" at once, so that the flag holds for this start only.
int TakeRestoreFlag(Shell& shell);

// How a login ended when no one ended the program: a user logged in, or the login was
// left for terminal `terminal` (F1 to F4), or given up (Esc, `terminal` 0).
struct LoginEnd {
  bool loggedIn = false;
  int terminal = 0;
};

// Sets `userId` (-1 when no one logged in). Ends the program (ProgramEnd) when the login
// program was altered or failed, on its request to end (Ctrl+V), and when the saved
// desktop to be restored (restoreFlag 1) belongs to another user; then SAVEREC.SYS is set
// back to "1". A saved desktop that cannot be read is left to its restore, which reports
// it. What a login given up means for the terminals is the caller's (LeaveLogin).
LoginEnd Login(Shell& shell, int restoreFlag);

}  // namespace verox
