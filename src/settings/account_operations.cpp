/*
 * Runs the account operations on the text fields of the current window. Each function passes the
 * typed texts to the overload of its name that takes the file system, then empties the fields on
 * success or shows the message that came back.
 */
#include "settings/account_operations.h"

#include <string>

#include "platform/machine.h"
#include "screen/text_box.h"
#include "settings/accounts.h"
#include "settings/panel_widgets.h"

namespace verox {
namespace {

std::string FieldText(const Shell& shell, int order) {
  // A control number of 0 means the window has no such field, which then reads as empty text.
  const int c = FindControl(shell.state, shell.state.currentWindow, order);
  return c != 0 ? shell.state.controlText[c] : std::string();
}

void EmptyFields(Shell& shell, std::initializer_list<int> orders) {
  for (const int order : orders) {
    const int c = FindControl(shell.state, shell.state.currentWindow, order);
    if (c == 0) continue;
    shell.state.controlText[c].clear();
    DrawTextBox(shell, c);
  }
}

}  // namespace

void ChangePassword(Shell& shell) {
  const std::string message =
      ChangePassword(shell.machine.fs(), shell.state.userId, FieldText(shell, 1),
                     FieldText(shell, 2), FieldText(shell, 3));
  if (message.empty()) {
    EmptyFields(shell, {1, 2, 3});
    return;
  }
  ShowPanelMessage(shell, message);
}

void CreateAccount(Shell& shell) {
  if (shell.state.userId != 0) return;
  const AccountCreation created =
      CreateAccount(shell.machine.fs(), FieldText(shell, 1), FieldText(shell, 2));
  if (created.slot != 0) {
    EmptyFields(shell, {1, 2});
    // The new user can log in at once: the starting profile is there.
    shell.services.provideUserFolder(shell, created.slot);
  }
  // Tested apart from the slot, so a message is shown whether or not an account was created.
  if (!created.message.empty()) ShowPanelMessage(shell, created.message);
}

}  // namespace verox
