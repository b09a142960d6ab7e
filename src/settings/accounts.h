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

// The password of user `userId`: kept unless the old one matches and the new one was
// typed twice alike. The test of the two new ones comes first, before the file is read.
std::string ChangePassword(const DosFs& fs, int userId, std::string_view oldPassword,
                           std::string_view newPassword, std::string_view repeated);

// A new account in the first free slot. On kUserCreated the page empties its fields;
// with all ten slots taken nothing is written and nothing shown. Names of existing
// accounts are not looked at; a name that would read as a free slot is not valid.
std::string CreateAccount(const DosFs& fs, std::string_view name, std::string_view password);

// The account written into the first free slot; that slot, or 0 when none is free.
int AddAccount(const DosFs& fs, const AccountKeys& keys, const Account& account);

}  // namespace verox
