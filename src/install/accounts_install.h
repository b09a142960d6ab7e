#pragma once
// The accounts of an installation: the key file KEYS.SYS, the login switch user.sys (login
// on), the ten account files (slot 1 the guest "gast" with an empty password, the others
// free) and the marker files of the companion programs. Account files, keys and the
// switch that hold something are kept: they hold the users' accounts and the owner's
// choices; missing or empty ones are written afresh. New account files, KEYS.SYS and
// user.sys are readable by their owner only from the start.

#include <filesystem>
#include <string>
#include <vector>

#include "settings/account_record.h"

namespace verox {

// Part of InstallImage, after the user folders U0 and U1 are laid down. Returns the DOS
// paths of the files that were there but empty (a write that failed half-way), now
// repaired; a missing one is made without a word, as in a new installation.
std::vector<std::string> InstallAccountsAndCompanions(const std::filesystem::path& root);

// Makes `first` the account of slot 1 in place of the guest. Only for a root whose slot 1
// holds no account yet, missing or empty (std::runtime_error otherwise); InstallImage lays
// down the rest.
void InstallFirstAccount(const std::filesystem::path& root, const Account& first);

// Gives account `slot` a user folder U<slot> with the starting profile of a new user when
// it has none, so that the user's profile can be loaded after the login. A folder that
// exists is the user's and stays as it is.
void ProvideUserFolder(const std::filesystem::path& root, int slot);

}  // namespace verox
