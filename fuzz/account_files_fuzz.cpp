// Account files and KEYS.SYS: any record file reads as an account, a free slot or a damaged
// record, the login takes no one in with a damaged one and names it, finds the account of a
// whole one, a new password clears what lay after the record; any key file gives keys of
// the right lengths or error 62.

#include "base/runtime_error.h"
#include "companions/login.h"
#include "fuzz_root.h"
#include "platform/dos_fs.h"
#include "settings/account_record.h"
#include "settings/accounts.h"

using namespace verox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzRoot root(fuzz::Installation::Fresh);
  static const DosFs dos(root.path());
  const std::string_view bytes = fuzz::Bytes(data, size);

  root.Write("C/VEROX/DATEN/SYSTEM/KEYS.SYS", bytes);
  try {
    const AccountKeys keys = ReadAccountKeys(dos);
    if (keys.nameKey.size() != kNameKeyLength || keys.passwordKey.size() != kPasswordKeyLength) {
      fuzz::Fail("keys of the wrong length were read");
    }
  } catch (const RuntimeError& e) {
    if (e.number() != kErrReadPastEnd) fuzz::Fail("KEYS.SYS raised another error than 62");
  }

  const AccountKeys keys = DefaultAccountKeys();
  root.Write("C/VEROX/DATEN/SYSTEM/KEYS.SYS", AccountKeysText(keys));
  root.Write("C/VEROX/DATEN/SYSTEM/user2.us", bytes);
  const std::optional<Account> account = ReadAccount(dos, keys, 2);
  const AccountSlot slot = ReadSlot(dos, keys, 2);
  if (account) {
    const AccountSearch search = FindAccount(dos, keys, account->name, account->password);
    const bool damaged = slot.state == SlotState::Damaged;
    if (damaged && (search.slot == 2 || search.damaged != std::vector<int>{2})) {
      fuzz::Fail("the login took a damaged account file, or did not name it");
    }
    if (!damaged && search.slot == 0) fuzz::Fail("the login found no one for a whole record");
    ChangePassword(dos, 2, account->password, "new", "new");
    const std::string after =
        dos.ReadAll("C:\\VEROX\\DATEN\\SYSTEM\\USER2.US", FileAccess::Accounts);
    const std::size_t record = 1 + account->name.size() + 1 + 3;
    if (after.size() > record && after.find_first_not_of('\0', record) != std::string::npos &&
        account->name.size() == static_cast<uint8_t>(bytes[0])) {
      fuzz::Fail("a password change left bytes after the record");
    }
  }
  root.Write("C/VEROX/DATEN/SYSTEM/user3.us", "leer");
  CreateAccount(dos, "fuzz", "pw");
  return 0;
}
