#include "install/accounts_install.h"

#include <stdexcept>
#include <string>

#include "base/text_case.h"
#include "companions/companions.h"
#include "install/install_files.h"
#include "install/user_profile.h"
#include "platform/dos_fs.h"
#include "settings/account_keys.h"
#include "settings/login_exchange.h"

namespace verox {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSystemFolder = "C:\\VEROX\\DATEN\\SYSTEM";
// Bytes 1 and 3 equal: the login program runs at start-up.
constexpr std::string_view kLoginOn = "1 1\r\n";
constexpr std::string_view kUserFolders = "C:\\VEROX\\DATEN\\USER\\";

// The machine's view of the root, with the folder of the system files.
DosFs SystemDrive(const fs::path& root) {
  fs::create_directories(root / "C");
  DosFs dos(root);
  fs::create_directories(dos.HostPath(kSystemFolder));
  return dos;
}

// A file that only its owner can read and write, written when it is missing or empty (a
// write that failed half-way); one that holds something stays as it is. The DOS paths of
// the files repaired go to `repaired`.
void CreateOwnerOnly(const DosFs& dos, std::string_view dosPath, std::string_view bytes,
                     std::vector<std::string>& repaired) {
  if (WriteSystemFileIfMissingOrEmpty(dos.HostPath(dosPath), bytes, NewFileRights::OwnerOnly)) {
    repaired.push_back(DosUpperCase(dosPath));
  }
}

// The keys this root's account files are scrambled with: the default ones for a new root.
AccountKeys Keys(const DosFs& dos, std::vector<std::string>& repaired) {
  CreateOwnerOnly(dos, kAccountKeysFile, AccountKeysText(DefaultAccountKeys()), repaired);
  return ReadAccountKeys(dos);
}

bool HoldsSomething(const DosFs& dos, std::string_view dosPath) {
  std::error_code ec;
  return dos.Exists(dosPath) && fs::file_size(dos.HostPath(dosPath), ec) > 0;
}

// Whether the account files read with the keys a new installation gets: then keys that
// are missing or empty are those, made again.
bool AccountsReadWithDefaultKeys(const DosFs& dos) {
  for (int slot = 1; slot <= kAccountSlots; ++slot) {
    if (!HoldsSomething(dos, AccountFile(slot))) continue;
    if (ReadSlot(dos, DefaultAccountKeys(), slot).state == SlotState::Damaged) return false;
  }
  return true;
}

fs::path UserFolder(const fs::path& root, int slot) {
  return DosFs(root).HostPath(std::string(kUserFolders) + "U" + std::to_string(slot));
}

}  // namespace

void CheckAccountKeys(const fs::path& root) {
  if (!fs::is_directory(root / "C")) return;  // nothing installed yet
  const DosFs dos(root);
  const std::string problem = AccountKeysProblem(dos);
  if (problem.empty()) return;
  if (!HoldsSomething(dos, kAccountKeysFile) && AccountsReadWithDefaultKeys(dos)) return;
  throw std::runtime_error(
      "the account keys C:\\VEROX\\DATEN\\SYSTEM\\KEYS.SYS in " + root.string() + " are damaged (" +
      problem + "); nothing was changed. " + ResetKeysCommand(root) +
      " makes new keys and a fresh guest account and keeps the users' folders and files");
}

int ResetAccountKeys(const fs::path& root) {
  const DosFs dos = SystemDrive(root);
  const AccountKeys keys = NewAccountKeys();
  // The keys first: a reset cut short leaves accounts that read as damaged, and is run again.
  ReplaceHostFile(dos.HostPath(kAccountKeysFile), AccountKeysText(keys), NewFileRights::OwnerOnly);
  int guest = 0;
  for (int slot = 1; slot <= kAccountSlots; ++slot) {
    const bool fresh = guest == 0 && !fs::exists(UserFolder(root, slot));
    ReplaceHostFile(dos.HostPath(AccountFile(slot)),
                    fresh ? AccountRecord({std::string(kGuestName), {}}, keys) : kFreeSlot,
                    NewFileRights::OwnerOnly);
    if (fresh) guest = slot;
  }
  if (guest != 0) ProvideUserFolder(root, guest);
  return guest;
}

std::vector<std::string> InstallAccountsAndCompanions(const fs::path& root) {
  const DosFs dos = SystemDrive(root);
  std::vector<std::string> repaired;
  const AccountKeys keys = Keys(dos, repaired);
  CreateOwnerOnly(dos, kLoginSwitchFile, kLoginOn, repaired);
  CreateOwnerOnly(dos, AccountFile(1), AccountRecord({std::string(kGuestName), {}}, keys),
                  repaired);
  for (int slot = 2; slot <= kAccountSlots; ++slot)
    CreateOwnerOnly(dos, AccountFile(slot), kFreeSlot, repaired);
  for (int slot = 1; slot <= kAccountSlots; ++slot) {
    if (!IsFreeSlot(dos, slot)) ProvideUserFolder(root, slot);
  }
  for (const CompanionFile& companion : CompanionFiles()) {
    WriteFile(dos.HostPath(companion.dosPath), companion.marker);
  }
  return repaired;
}

void InstallFirstAccount(const fs::path& root, const Account& first) {
  CheckAccountKeys(root);
  const DosFs dos = SystemDrive(root);
  std::vector<std::string> repaired;  // the install that follows says what it repairs
  const AccountKeys keys = Keys(dos, repaired);
  if (HoldsSomething(dos, AccountFile(1))) {
    throw std::runtime_error(root.string() +
                             " has accounts already; add one with: verox account add NAME --root " +
                             root.string());
  }
  if (ReadsAsFreeSlot(first, keys)) throw std::runtime_error(std::string(kNameReadsAsFreeSlot));
  CreateOwnerOnly(dos, AccountFile(1), AccountRecord(first, keys), repaired);
}

void ProvideUserFolder(const fs::path& root, int slot) {
  const fs::path folder = UserFolder(root, slot);
  if (fs::exists(folder)) return;
  InstallUserProfile(folder, slot);
}

}  // namespace verox
