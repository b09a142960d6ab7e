#pragma once
// verox account: the accounts of an installation from the host's command line.
//
//   verox account list [--root DIR]
//   verox account add NAME [--root DIR] [--password-file FILE]
//   verox account passwd NAME [--root DIR] [--password-file FILE]
//   verox account reset-keys [--root DIR] [--yes]
//
// reset-keys is the way out of lost keys (KEYS.SYS damaged): new keys, every account
// gone but a fresh guest, the users' folders kept; it asks first unless --yes is given.
// A password never comes from the command line: it is the first line of FILE, or of the
// standard input (asked for twice, without echo, on a terminal).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "settings/account_record.h"

namespace verox {

int AccountTool(const std::vector<std::string>& args);

extern const char* const kAccountToolHelp;

// An account for NAME (UTF-8) with its password read as above, in code page 437 as the
// login program sees what is typed. Throws std::runtime_error with a one-line reason for
// a name or password the login could not take.
Account ReadNewAccount(const std::string& name,
                       const std::optional<std::filesystem::path>& passwordFile);

}  // namespace verox
