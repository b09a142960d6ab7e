#pragma once
// The account operations as the control panel's "User" pages run them on the fields of
// the current window, with their messages in a message window at 160, 160 of 200 x 100
// (its handler runs once at once). The texts typed stay in the fields and the account
// file: they are never shown, logged or written anywhere else.

#include "core/shell.h"

namespace verox {

// Fields 1, 2, 3: the old password, the new one, the new one again. A changed password
// shows no message; its three fields are emptied.
void ChangePassword(Shell& shell);

// Fields 1 and 2: the user name and the password; emptied when the user was created,
// who then gets the starting profile (services.provideUserFolder). For user 0 only: any
// other user creates nothing.
void CreateAccount(Shell& shell);

}  // namespace verox
