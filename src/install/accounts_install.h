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

// Keys that no longer read lock everyone out, and new keys in their place would leave the
// accounts unreadable for good: for such keys, std::runtime_error naming KEYS.SYS and the
// way out (ResetKeysCommand), before an install writes anything. Missing or empty keys are
// made anew only where the accounts need no other ones (a new installation, an install
// that failed half-way).
void CheckAccountKeys(const std::filesystem::path& root);

// New keys (NewAccountKeys) for the installation in `root`, every slot free but that of a
// fresh guest "gast" with an empty password, which takes the first slot that has no user
// folder yet and gets the starting profile there (no guest when every slot has a folder).
// The users' folders stay as they are. Returns the guest's slot, 0 for none.
int ResetAccountKeys(const std::filesystem::path& root);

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
