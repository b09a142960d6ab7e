// The "User" pages: the password change (21) and, for user 0, the account creation (22).
// Their text fields are controls of the panel; password fields show "*" only. The first
// field has the focus when a page comes up.

#include "settings/account_operations.h"
#include "settings/panel_pages.h"
#include "settings/panel_rows.h"

namespace verox {
namespace {

constexpr int16_t kFieldX = 170;
constexpr int16_t kFieldWidth = 150;
constexpr int16_t kFieldHeight = 20;
constexpr int16_t kButtonOrder = 4;

void AddField(Shell& shell, int window, int16_t order, int16_t y, bool masked) {
  const int c = AddControl(
      shell.state, {kControlTextBox, kFieldX, y, kFieldWidth, kFieldHeight,
                    static_cast<int16_t>(window), order, masked ? kTextBoxMasked : int16_t{0}});
  if (order == 1 && c != 0) shell.state.focusControl = static_cast<int16_t>(c);
}

void AddSaveButton(Shell& shell, int window) {
  AddControl(shell.state,
             {kControlButton, kFieldX, 20, 25, 15, static_cast<int16_t>(window), kButtonOrder, 0});
}

// True once for a press of the page's button.
bool ButtonPressed(Shell& shell, int window) {
  const int c = FindControl(shell.state, window, kButtonOrder);
  if (c == 0 || shell.state.controls[c].value != 1) return false;
  shell.state.controls[c].value = 0;
  return true;
}

void PasswordControls(Shell& shell, int window) {
  AddField(shell, window, 1, 200, true);
  AddField(shell, window, 2, 150, true);
  AddField(shell, window, 3, 100, true);
  AddSaveButton(shell, window);
}

constexpr PanelRow Text(int x, int y, std::string_view label) {
  return {.kind = PanelRowKind::Text, .x = x, .y = y, .label = label};
}

// The labels of the fields, above them, and of the button, right of it.
constexpr PanelRow kPasswordRows[] = {
    Text(260, 320, "Old password:"),
    Text(260, 270, "New password:"),
    Text(260, 220, "Repeat new password:"),
    Text(290, 115, "Save new password"),
};

constexpr PanelRow kAccountRows[] = {
    Text(260, 340, "Create a new user account:"),
    Text(260, 300, "Usename:"),
    Text(260, 250, "Password:"),
    Text(290, 117, "Create new account"),
};

void DrawPassword(Shell& shell, const PanelPlace& place) {
  DrawPanelRows(shell, place, kPasswordRows);
}

void PasswordStep(Shell& shell, const PanelPlace& place) {
  if (ButtonPressed(shell, place.window)) ChangePassword(shell);
}

void AccountControls(Shell& shell, int window) {
  AddField(shell, window, 1, 180, false);
  AddField(shell, window, 2, 130, true);
  AddSaveButton(shell, window);
}

void DrawAccount(Shell& shell, const PanelPlace& place) {
  DrawPanelRows(shell, place, kAccountRows);
}

void AccountStep(Shell& shell, const PanelPlace& place) {
  if (ButtonPressed(shell, place.window)) CreateAccount(shell);
}

}  // namespace

const PanelPage kPasswordPage = {
    .number = 21, .draw = DrawPassword, .createControls = PasswordControls, .step = PasswordStep};

const PanelPage kAccountPage = {
    .number = 22, .draw = DrawAccount, .createControls = AccountControls, .step = AccountStep};

}  // namespace verox
