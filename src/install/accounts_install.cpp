#include "install/accounts_install.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include "companions/companions.h"
#include "platform/dos_fs.h"
#include "settings/account_keys.h"
#include "settings/login_exchange.h"

namespace verox {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSystemFolder = "C:\\VEROX\\DATEN\\SYSTEM";
// Bytes 1 and 3 equal: the login program runs at start-up.
constexpr std::string_view kLoginOn = "1 1\r\n";
constexpr std::string_view kGuest = "gast";
constexpr std::string_view kUserFolders = "C:\\VEROX\\DATEN\\USER\\";

// The machine's view of the root, with the folder of the system files.
DosFs SystemDrive(const fs::path& root) {
  fs::create_directories(root / "C");
  DosFs dos(root);
  fs::create_directories(dos.HostPath(kSystemFolder));
  return dos;
}

// A new file that only its owner can read and write; an existing one stays as it is.
void CreateOwnerOnly(const DosFs& dos, std::string_view dosPath, std::string_view bytes) {
  if (dos.Exists(dosPath)) return;
  const fs::path file = dos.HostPath(dosPath);
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0)
    throw std::runtime_error("cannot create " + file.string() + ": " + std::strerror(errno));
  const bool written =
      ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  if (::close(fd) != 0 || !written) throw std::runtime_error("cannot write " + file.string());
}

void WriteMarker(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// The keys this root's account files are scrambled with: the default ones for a new root.
AccountKeys Keys(const DosFs& dos) {
  CreateOwnerOnly(dos, kAccountKeysFile, AccountKeysText(DefaultAccountKeys()));
  return ReadAccountKeys(dos);
}

}  // namespace

void InstallAccountsAndCompanions(const fs::path& root) {
  const DosFs dos = SystemDrive(root);
  const AccountKeys keys = Keys(dos);
  CreateOwnerOnly(dos, kLoginSwitchFile, kLoginOn);
  CreateOwnerOnly(dos, AccountFile(1), AccountRecord({std::string(kGuest), {}}, keys));
  for (int slot = 2; slot <= kAccountSlots; ++slot)
    CreateOwnerOnly(dos, AccountFile(slot), kFreeSlot);
  for (int slot = 1; slot <= kAccountSlots; ++slot) {
    if (!IsFreeSlot(dos, slot)) ProvideUserFolder(root, slot);
  }
  for (const CompanionFile& companion : CompanionFiles()) {
    WriteMarker(dos.HostPath(companion.dosPath), companion.marker);
  }
}

void InstallFirstAccount(const fs::path& root, const Account& first) {
  const DosFs dos = SystemDrive(root);
  const AccountKeys keys = Keys(dos);
  if (dos.Exists(AccountFile(1))) {
    throw std::runtime_error(root.string() +
                             " has accounts already; add one with: verox account add NAME --root " +
                             root.string());
  }
  if (ReadsAsFreeSlot(first, keys)) throw std::runtime_error(std::string(kNameReadsAsFreeSlot));
  CreateOwnerOnly(dos, AccountFile(1), AccountRecord(first, keys));
}

void ProvideUserFolder(const fs::path& root, int slot) {
  const DosFs dos(root);
  const fs::path defaults = dos.HostPath(std::string(kUserFolders) + "U0");
  const fs::path folder = dos.HostPath(std::string(kUserFolders) + "U" + std::to_string(slot));
  if (fs::exists(folder) || !fs::is_directory(defaults)) return;
  fs::copy(defaults, folder, fs::copy_options::recursive);
}

}  // namespace verox
