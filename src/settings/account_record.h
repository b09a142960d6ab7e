#pragma once
// The ten account slots, one binary record file each:
// "c:\verox\daten\system\user" + n + ".us", n = 1 to 10.
//
//   byte 1                N, the length of the user name
//   bytes 2 to N + 1      the name, scrambled with the name key
//   byte N + 2            P, the length of the password
//   bytes N + 3 to N + 2 + P   the password, scrambled with the password key
//
// Bytes after the record are ignored; a new password clears them (they may hold the tail
// of a longer old one). A file that begins with "leer" is a free slot. Lengths are taken as they
// are: a length byte beyond the end of the file gives a shorter text.

#include <optional>
#include <string>
#include <string_view>

#include "settings/account_keys.h"

namespace verox {

class DosFs;

inline constexpr int kAccountSlots = 10;
inline constexpr std::string_view kFreeSlot = "leer";
// The guest account a new installation has in slot 1, with an empty password.
inline constexpr std::string_view kGuestName = "gast";
// What a length byte holds.
inline constexpr std::size_t kMaxAccountText = 255;

// Name and password in the clear, as typed.
struct Account {
  std::string name;
  std::string password;
};

std::string AccountFile(int slot);

// The record of an account as it is written from byte 1 on. Names and passwords longer
// than a length byte holds are run-time error 9.
std::string AccountRecord(const Account& account, const AccountKeys& keys);

// Whether the account's record would begin with "leer" and so be taken for a free slot
// (and overwritten by the next new account): a name of 108 characters can scramble so.
// Such a name is refused with kNameReadsAsFreeSlot.
bool ReadsAsFreeSlot(const Account& account, const AccountKeys& keys);
inline constexpr std::string_view kNameReadsAsFreeSlot =
    "scrambled, this user name would mark its slot as free; choose another";

// The record file must exist (53).
bool IsFreeSlot(const DosFs& fs, int slot);
// Nothing for a free slot.
std::optional<Account> ReadAccount(const DosFs& fs, const AccountKeys& keys, int slot);

// What a slot holds for the login. A record is damaged when it ends before its lengths
// say (an empty or cut file), or its name is empty, or its name or password holds a
// character the login cannot type (mostly garbage): no one logs in with it.
enum class SlotState { Free, Account, Damaged };
struct AccountSlot {
  SlotState state = SlotState::Free;
  Account account;  // for SlotState::Account
};
AccountSlot ReadSlot(const DosFs& fs, const AccountKeys& keys, int slot);
// Writes the whole record from byte 1 on.
void WriteAccount(const DosFs& fs, const AccountKeys& keys, int slot, const Account& account);
// Writes the password's length and bytes from byte N + 2 on and zeros up to the end of the
// file; the name stays.
void WritePassword(const DosFs& fs, const AccountKeys& keys, int slot, std::string_view password);

// Equal texts, compared without stopping at the first difference, so the time taken
// tells nothing about how much of a password was right.
bool SamePassword(std::string_view typed, std::string_view stored);

}  // namespace verox
