/*
 * Installs into temporary roots and checks the accounts, keys and user folders that result.
 * TempRoot(true) starts with an installed system, and a plain TempRoot is empty until InstallImage
 * runs. The rule behind the tests is that installing fills in what is missing and leaves existing
 * accounts, keys and user files alone.
 */
#include "install/accounts_install.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "companions/companions.h"
#include "install/install.h"
#include "platform/dos_fs.h"
#include "support/temp_root.h"

namespace verox {
namespace {

namespace fs = std::filesystem;

// Keeps the read, write and execute bits of owner, group and others, so the result can be compared
// exactly.
fs::perms Rights(const fs::path& file) {
  return fs::status(file).permissions() & fs::perms::all;
}

TEST(AccountsInstall, GivesTheGuestSlotOneAndNineFreeSlotsReadableByTheOwnerOnly) {
  const testing::TempRoot root(true);
  const DosFs dos(root.path());
  const AccountKeys keys = ReadAccountKeys(dos);
  EXPECT_EQ(keys, DefaultAccountKeys());
  const auto guest = ReadAccount(dos, keys, 1);
  ASSERT_TRUE(guest);
  EXPECT_EQ(guest->name, "gast");
  EXPECT_EQ(guest->password, "");
  const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
  EXPECT_EQ(Rights(dos.HostPath(kAccountKeysFile)), ownerOnly);
  for (int slot = 1; slot <= kAccountSlots; ++slot) {
    // A free slot has a file too, with the same rights as a taken one.
    EXPECT_EQ(IsFreeSlot(dos, slot), slot != 1) << slot;
    EXPECT_EQ(Rights(dos.HostPath(AccountFile(slot))), ownerOnly) << slot;
  }
  const std::string loginSwitch = dos.ReadAll("C:\\VEROX\\DATEN\\SYSTEM\\USER.SYS");
  ASSERT_GE(loginSwitch.size(), 3u);
  // Compares the two values on either side of the separator. The reinstall test writes "1 0",
  // where they differ, so an overwritten file would show.
  EXPECT_EQ(loginSwitch[0], loginSwitch[2]);
  for (const CompanionFile& companion : CompanionFiles()) {
    EXPECT_EQ(dos.ReadAll(companion.dosPath), companion.marker);
  }
  EXPECT_TRUE(dos.Exists("C:\\VEROX\\DATEN\\USER\\U1\\CURSOR.CUR"));
}

TEST(AccountsInstall, AReinstallKeepsAccountsAndKeys) {
  const testing::TempRoot root(true);
  const AccountKeys custom{"1234567", 1, "abcdefghij", 2};
  root.Write("C/VEROX/DATEN/SYSTEM/KEYS.SYS", AccountKeysText(custom));
  root.Write("C/VEROX/DATEN/SYSTEM/user.sys", "1 0\r\n");
  const DosFs dos(root.path());
  // The account is written with the custom keys and read with them after the reinstall, so both
  // files have to survive together.
  WriteAccount(dos, custom, 4, {"dora", "pw"});
  InstallImage(root.path());
  EXPECT_EQ(ReadAccountKeys(dos), custom);
  EXPECT_EQ(ReadAccount(dos, custom, 4)->name, "dora");
  EXPECT_EQ(root.Read("C/VEROX/DATEN/SYSTEM/user.sys"), "1 0\r\n");
  // The test itself makes no folder for account 4, yet it must be there once the reinstall is
  // done.
  EXPECT_TRUE(dos.Exists("C:\\VEROX\\DATEN\\USER\\U4"));
}

TEST(AccountsInstall, ANewAccountsFolderIsTheStartingProfileWithItsOwnPaths) {
  const testing::TempRoot root(true);
  const DosFs dos(root.path());
  // The folder depends on the number alone; slot 5 has no account here.
  ProvideUserFolder(root.path(), 5);
  const std::string folder = "C:\\VEROX\\DATEN\\USER\\U5\\";
  for (const char* file : {"config.gcf", "dims.num", "quick.dat", "menue.men", "autorun.run",
                           "cursor.cur", "MyFiles\\LIESMICH.TXT"}) {
    EXPECT_TRUE(dos.Exists(folder + file)) << file;
  }
  // What names the user's own files names U5's, not another user's.
  EXPECT_NE(dos.ReadAll(folder + "menue.men").find("U5\\MyFiles"), std::string::npos);
  // The starting profile's paths must have been rewritten from U0 to U5 in full, not just added
  // to.
  EXPECT_EQ(dos.ReadAll(folder + "menue.men").find("U0"), std::string::npos);
  const std::string liesmich = dos.ReadAll(folder + "icon6.pos");
  EXPECT_NE(liesmich.find("U5\\MyFiles\\LIESMICH.TXT"), std::string::npos) << liesmich;
  // A folder that is there is the user's: nothing in it changes.
  dos.WriteAll(folder + "config.gcf", "mine");
  // The second call must neither overwrite the changed file nor bring back the deleted one: an
  // existing folder is left as a whole.
  dos.Delete(folder + "quick.dat");
  ProvideUserFolder(root.path(), 5);
  EXPECT_EQ(dos.ReadAll(folder + "config.gcf"), "mine");
  EXPECT_FALSE(dos.Exists(folder + "quick.dat"));
}

TEST(AccountsInstall, TheFirstAccountTakesTheGuestsPlaceOnANewRootOnly) {
  const testing::TempRoot root;
  // Must come before InstallImage, which then finds slot 1 taken and does not put the guest there.
  // Once the system is installed, the same call throws.
  InstallFirstAccount(root.path(), {"bob", "pw"});
  InstallImage(root.path());
  const DosFs dos(root.path());
  const auto bob = ReadAccount(dos, ReadAccountKeys(dos), 1);
  ASSERT_TRUE(bob);
  EXPECT_EQ(bob->name, "bob");
  EXPECT_EQ(bob->password, "pw");
  EXPECT_THROW(InstallFirstAccount(root.path(), {"eve", "pw"}), std::runtime_error);
}

}  // namespace
}  // namespace verox
