#include "settings/account_record.h"

#include <algorithm>

#include "base/runtime_error.h"
#include "platform/dos_fs.h"
#include "settings/scramble.h"

namespace verox {
namespace {

// A length byte and the scrambled text after it.
std::string Field(std::string_view text, std::string_view key, uint8_t mask) {
  if (text.size() > kMaxAccountText) {
    throw RuntimeError(kErrIndexOutOfRange,
                       "account names and passwords hold at most 255 characters");
  }
  return static_cast<char>(text.size()) + Scramble(text, key, mask);
}

// The length byte at `position` (0 past the end of the file).
std::size_t LengthAt(const DosFile& file, int64_t position) {
  const std::string byte = file.Get(position, 1);
  return byte.empty() ? 0 : static_cast<uint8_t>(byte[0]);
}

DosFile OpenRecord(const DosFs& fs, int slot, OpenMode mode) {
  const std::string path = AccountFile(slot);
  // Binary opening would create a missing file; the slots are made by the installation.
  if (!fs.Exists(path)) throw RuntimeError(kErrFileNotFound, path);
  return fs.Open(path, mode, FileAccess::Accounts);
}

}  // namespace

std::string AccountFile(int slot) {
  return "c:\\verox\\daten\\system\\user" + std::to_string(slot) + ".us";
}

std::string AccountRecord(const Account& account, const AccountKeys& keys) {
  return Field(account.name, keys.nameKey, keys.nameMask) +
         Field(account.password, keys.passwordKey, keys.passwordMask);
}

bool ReadsAsFreeSlot(const Account& account, const AccountKeys& keys) {
  return AccountRecord(account, keys).starts_with(kFreeSlot);
}

bool IsFreeSlot(const DosFs& fs, int slot) {
  return OpenRecord(fs, slot, OpenMode::ReadBinary).Get(1, kFreeSlot.size()) == kFreeSlot;
}

std::optional<Account> ReadAccount(const DosFs& fs, const AccountKeys& keys, int slot) {
  const DosFile file = OpenRecord(fs, slot, OpenMode::ReadBinary);
  if (file.Get(1, kFreeSlot.size()) == kFreeSlot) return std::nullopt;
  const std::size_t n = LengthAt(file, 1);
  const std::size_t p = LengthAt(file, static_cast<int64_t>(n) + 2);
  Account account;
  account.name = Scramble(file.Get(2, n), keys.nameKey, keys.nameMask);
  account.password =
      Scramble(file.Get(static_cast<int64_t>(n) + 3, p), keys.passwordKey, keys.passwordMask);
  return account;
}

AccountSlot ReadSlot(const DosFs& fs, const AccountKeys& keys, int slot) {
  const DosFile file = OpenRecord(fs, slot, OpenMode::ReadBinary);
  if (file.Get(1, kFreeSlot.size()) == kFreeSlot) return {};
  const std::size_t n = LengthAt(file, 1);
  const std::size_t p = LengthAt(file, static_cast<int64_t>(n) + 2);
  const auto typable = [](std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
      return static_cast<uint8_t>(c) < 32 || static_cast<uint8_t>(c) == 127;
    });
  };
  AccountSlot read{SlotState::Account, {}};
  read.account.name = Scramble(file.Get(2, n), keys.nameKey, keys.nameMask);
  read.account.password =
      Scramble(file.Get(static_cast<int64_t>(n) + 3, p), keys.passwordKey, keys.passwordMask);
  if (file.Length() < static_cast<int64_t>(n + p + 2) || n == 0 || !typable(read.account.name) ||
      !typable(read.account.password)) {
    return {SlotState::Damaged, {}};
  }
  return read;
}

void WriteAccount(const DosFs& fs, const AccountKeys& keys, int slot, const Account& account) {
  const std::string record = AccountRecord(account, keys);
  DosFile file = OpenRecord(fs, slot, OpenMode::Binary);
  file.Put(1, record);
  file.Close();
}

void WritePassword(const DosFs& fs, const AccountKeys& keys, int slot, std::string_view password) {
  const std::string field = Field(password, keys.passwordKey, keys.passwordMask);
  DosFile file = OpenRecord(fs, slot, OpenMode::Binary);
  const int64_t position = static_cast<int64_t>(LengthAt(file, 1)) + 2;
  // The bytes after the record, an older password's tail among them, become zeros: the
  // file keeps its length, and no part of an old password stays to be unscrambled.
  const int64_t kept = position - 1 + static_cast<int64_t>(field.size());  // bytes in use
  const auto tail = static_cast<std::size_t>(std::max<int64_t>(0, file.Length() - kept));
  file.Put(position, field + std::string(tail, '\0'));
  file.Close();
}

bool SamePassword(std::string_view typed, std::string_view stored) {
  const std::size_t length = std::max(typed.size(), stored.size());
  unsigned difference = typed.size() == stored.size() ? 0 : 1;
  for (std::size_t i = 0; i < length; ++i) {
    const auto a = i < typed.size() ? static_cast<uint8_t>(typed[i]) : 0;
    const auto b = i < stored.size() ? static_cast<uint8_t>(stored[i]) : 0;
    difference |= static_cast<unsigned>(a ^ b);
  }
  return difference == 0;
}

}  // namespace verox
