#pragma once
// The keys that scramble account names and passwords, a setting of the installation
// shared by the shell and the login program. They live in the text file
// C:\VEROX\DATEN\SYSTEM\KEYS.SYS, four lines ending in CR LF:
//
//   line 1   the name key: exactly 7 characters (code page 437, no CR, LF or Ctrl+Z)
//   line 2   the name mask: a whole number from 0 to 255
//   line 3   the password key: exactly 10 characters
//   line 4   the password mask: a whole number from 0 to 255
//
// Blanks around a mask are allowed; blanks in a key belong to it. The account files are
// readable only with the keys they were written with, so the file is kept on a
// re-install.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace verox {

class DosFs;

inline constexpr std::string_view kAccountKeysFile = "C:\\VEROX\\DATEN\\SYSTEM\\KEYS.SYS";
inline constexpr std::size_t kNameKeyLength = 7;
inline constexpr std::size_t kPasswordKeyLength = 10;

struct AccountKeys {
  std::string nameKey;
  uint8_t nameMask = 0;
  std::string passwordKey;
  uint8_t passwordMask = 0;
  bool operator==(const AccountKeys&) const = default;
};

// The keys a fresh installation gets.
AccountKeys DefaultAccountKeys();
// Keys of their own for new accounts after KEYS.SYS was lost: random printable characters
// and masks.
AccountKeys NewAccountKeys();

std::string AccountKeysText(const AccountKeys& keys);

// 53 when KEYS.SYS is missing, 62 when it is short or a line is not of its form.
AccountKeys ReadAccountKeys(const DosFs& fs);

// Why KEYS.SYS does not read as keys ("it is missing", "line 1: ..."); empty when it does.
// A read that fails (an I/O error) is its run-time error: the file may be whole.
std::string AccountKeysProblem(const DosFs& fs);
// The way out of keys that are lost, for the installation in `root` (a host folder): the
// command that makes new keys and a fresh guest account, keeping the users' files.
std::string ResetKeysCommand(const std::filesystem::path& root);

}  // namespace verox
