#include "settings/accounts.h"

#include "platform/dos_fs.h"

namespace verox {

std::string ChangePassword(const DosFs& fs, int userId, std::string_view oldPassword,
                           std::string_view newPassword, std::string_view repeated) {
  if (newPassword != repeated) return std::string(kPasswordsNotEqual);
  const AccountKeys keys = ReadAccountKeys(fs);
  const std::optional<Account> account = ReadAccount(fs, keys, userId);
  // A free slot has no password that could match.
  if (!account || !SamePassword(oldPassword, account->password)) {
    return std::string(kIncorrectOldPassword);
  }
  WritePassword(fs, keys, userId, newPassword);
  return {};
}

std::string CreateAccount(const DosFs& fs, std::string_view name, std::string_view password) {
  if (name.empty()) return std::string(kInvalidUserName);
  const Account account{std::string(name), std::string(password)};
  const AccountKeys keys = ReadAccountKeys(fs);
  if (ReadsAsFreeSlot(account, keys)) return std::string(kInvalidUserName);
  return AddAccount(fs, keys, account) != 0 ? std::string(kUserCreated) : "";
}

int AddAccount(const DosFs& fs, const AccountKeys& keys, const Account& account) {
  for (int slot = 1; slot <= kAccountSlots; ++slot) {
    if (!IsFreeSlot(fs, slot)) continue;
    WriteAccount(fs, keys, slot, account);
    return slot;
  }
  return 0;
}

}  // namespace verox
