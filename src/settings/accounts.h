#pragma once
// The two account operations of the control panel's "User" pages. Each takes what was
// typed into the page's fields and returns the text for the message window, or nothing
// when no message is shown. File errors are run-time errors for the caller's trap.

#include <string>
#include <string_view>

#include "settings/account_record.h"

namespace verox {

class DosFs;

inline constexpr std::string_view kPasswordsNotEqual = "New passwords not equal!";
inline constexpr std::string_view kIncorrectOldPassword = "Incorrect old password!";
inline constexpr std::string_view kInvalidUserName = "Insert a valid user name!";
inline constexpr std::string_view kUserCreated = "User created!";
// What the login could not take: more than a length byte holds, or a character the login
// box does not type (a control character or DEL). Such a name or password would lock its
// user out, so it is refused before anything is written.
inline constexpr std::string_view kPasswordTooLong = "Password too long!;255 characters at most.";
inline constexpr std::string_view kUserNameTooLong = "User name too long!;255 characters at most.";
inline constexpr std::string_view kUntypableCharacter = "Invalid character!";

// kPasswordTooLong / kUserNameTooLong or kUntypableCharacter for a text the login cannot
// take; empty when it can.
std::string LoginTextProblem(std::string_view text, std::string_view tooLong);

// The password of user `userId`: kept unless the old one matches and the new one was
// typed twice alike and can be typed at the login. The test of the two new ones comes
// first, before the file is read.
std::string ChangePassword(const DosFs& fs, int userId, std::string_view oldPassword,
                           std::string_view newPassword, std::string_view repeated);

// A new account in the first free slot: the message and the slot (0 when none was
// written). On kUserCreated the page empties its fields; with all ten slots taken nothing
// is written and nothing shown. Names of existing accounts are not looked at. A name or
// password the login cannot take, or a name that would read as a free slot, is refused.
struct AccountCreation {
  std::string message;
  int slot = 0;
};
AccountCreation CreateAccount(const DosFs& fs, std::string_view name, std::string_view password);

// The account written into the first free slot; that slot, or 0 when none is free.
int AddAccount(const DosFs& fs, const AccountKeys& keys, const Account& account);

}  // namespace verox
