#include "settings/accounts.h"

#include "platform/dos_fs.h"

namespace verox {

std::string LoginTextProblem(std::string_view text, std::string_view tooLong) {
  if (text.size() > kMaxAccountText) return std::string(tooLong);
  for (const char c : text) {
    if (static_cast<uint8_t>(c) < 32 || c == 127) return std::string(kUntypableCharacter);
  }
  return {};
}

std::string ChangePassword(const DosFs& fs, int userId, std::string_view oldPassword,
                           std::string_view newPassword, std::string_view repeated) {
  if (newPassword != repeated) return std::string(kPasswordsNotEqual);
  if (std::string problem = LoginTextProblem(newPassword, kPasswordTooLong); !problem.empty()) {
    return problem;
  }
  const AccountKeys keys = ReadAccountKeys(fs);
  const std::optional<Account> account = ReadAccount(fs, keys, userId);
  // A free slot has no password that could match.
  if (!account || !SamePassword(oldPassword, account->password)) {
    return std::string(kIncorrectOldPassword);
  }
  WritePassword(fs, keys, userId, newPassword);
  return {};
}

AccountCreation CreateAccount(const DosFs& fs, std::string_view name, std::string_view password) {
  if (name.empty()) return {std::string(kInvalidUserName)};
  for (const auto& [text, tooLong] :
       {std::pair{name, kUserNameTooLong}, {password, kPasswordTooLong}}) {
    if (std::string problem = LoginTextProblem(text, tooLong); !problem.empty()) return {problem};
  }
  const Account account{std::string(name), std::string(password)};
  const AccountKeys keys = ReadAccountKeys(fs);
  if (ReadsAsFreeSlot(account, keys)) return {std::string(kInvalidUserName)};
  const int slot = AddAccount(fs, keys, account);
  return {slot != 0 ? std::string(kUserCreated) : std::string(), slot};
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
