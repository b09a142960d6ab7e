// The files of the accounts are open to the login and the account operations only.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>

#include "base/runtime_error.h"
#include "platform/dos_fs.h"
#include "support/error_number.h"
#include "support/temp_root.h"

namespace verox {
namespace {

namespace fs = std::filesystem;
using testing::ErrorNumberOf;

// Sets up account files whose contents name them, so that a test can tell afterwards whether a
// refused use changed one. The member root comes before dos because dos is built from its path.
// Both exist before the constructor body writes the files.
class AccountGuard : public ::testing::Test {
 protected:
  AccountGuard() {
    for (const char* name : {"user1.us", "user10.us", "KEYS.SYS", "user.sys"}) {
      root.Write(std::string("C/VEROX/DATEN/SYSTEM/") + name, std::string("secret ") + name);
    }
    // Two files that must stay open: a neighbour in the same folder, and an account file's name in
    // another folder. The guard has to go by name and place together.
    root.Write("C/VEROX/DATEN/SYSTEM/SAFERECV.DAT", "scene");
    root.Write("C/VEROX/DATEN/USER/U1/USER1.US", "a file of the same name elsewhere");
    root.Write("C/MINE.TXT", "mine");
    fs::create_directories(root.path() / "D");
  }

  // Every way a user's code reaches a file: the number of the error, 0 for none.
  std::vector<std::pair<std::string, int>> Uses(const std::string& path) const {
    // The names matter: the login switch test takes those that begin with "read" as the uses that
    // leave the path unchanged, so a new use must be named to fit. The order matters too where
    // uses succeed, since renaming and deleting come last.
    const std::pair<const char*, std::function<void()>> uses[] = {
        {"read", [&] { dos.ReadAll(path); }},
        {"read as text", [&] { dos.Open(path, OpenMode::Input); }},
        {"read bytes", [&] { dos.Open(path, OpenMode::ReadBinary).Get(1, 4); }},
        {"read kept", [&] { dos.ReadKept(path); }},
        {"open for bytes", [&] { dos.Open(path, OpenMode::Binary); }},
        {"append", [&] { dos.Open(path, OpenMode::Append).Close(); }},
        {"write", [&] { dos.WriteAll(path, "mine now"); }},
        {"read to copy", [&] { dos.Copy(dos.Open(path, OpenMode::ReadBinary), "C:\\KOPIE.TXT"); }},
        {"copy onto", [&] { dos.Copy(dos.Open("C:\\MINE.TXT", OpenMode::ReadBinary), path); }},
        {"rename away", [&] { dos.Rename(path, "C:\\TAKEN.TXT"); }},
        {"rename onto", [&] { dos.Rename("C:\\MINE.TXT", path); }},
        {"delete", [&] { dos.Delete(path); }},
    };
    std::vector<std::pair<std::string, int>> errors;
    // The errors are returned and not checked here, because the callers expect different results
    // for the same use.
    for (const auto& [what, use] : uses) errors.emplace_back(what, ErrorNumberOf(use));
    return errors;
  }

  testing::TempRoot root;
  DosFs dos{root.path()};
};

TEST_F(AccountGuard, EveryUseOfTheAccountFilesAndKeysIsRefused) {
  // Links and a mapped drive give the same files other paths. KEYS.LNK does not even show the
  // protected name, so comparing the text of a path would not be enough.
  fs::create_symlink(root.C("VEROX/DATEN/SYSTEM"), root.C("SYS"));
  fs::create_symlink(root.C("VEROX/DATEN/SYSTEM/KEYS.SYS"), root.C("KEYS.LNK"));
  dos.MapDrive('D', root.C("VEROX/DATEN/SYSTEM"));
  for (const std::string path :
       {"C:\\VEROX\\DATEN\\SYSTEM\\USER1.US", "c:/verox/daten/system/user10.us",
        "C:\\VEROX\\DATEN\\SYSTEM\\keys.sys", "C:\\VEROX\\DATEN\\..\\DATEN\\SYSTEM\\KEYS.SYS",
        "C:\\SYS\\USER1.US", "C:\\KEYS.LNK", "D:\\KEYS.SYS", "D:\\user1.us"}) {
    for (const auto& [what, error] : Uses(path)) {
      EXPECT_EQ(error, kErrPermissionDenied) << path << ": " << what;
    }
  }
  // An error number alone would not show that a file was changed before the refusal, so the
  // contents and the missing targets are checked as well.
  for (const char* name : {"user1.us", "user10.us", "KEYS.SYS"}) {
    EXPECT_EQ(root.Read(std::string("C/VEROX/DATEN/SYSTEM/") + name),
              std::string("secret ") + name);
  }
  EXPECT_EQ(root.Read("C/MINE.TXT"), "mine");
  EXPECT_FALSE(fs::exists(root.C("TAKEN.TXT")));
  EXPECT_FALSE(fs::exists(root.C("KOPIE.TXT")));
}

// The host may spell the files in any letter case; the drives find them all the same.
TEST(AccountGuardHostNames, AnyLetterCaseOfTheHostNameIsRefused) {
  for (const std::string name : {"keys.sys", "Keys.Sys", "USER1.US", "User10.Us", "uSER7.uS"}) {
    // One root for each name: on a host that tells letter case apart, keys.sys and Keys.Sys would
    // otherwise lie side by side.
    testing::TempRoot root;
    root.Write("C/VEROX/DATEN/SYSTEM/" + name, "secret");
    const DosFs dos(root.path());
    std::string dosName = name;
    // The file keeps its host spelling while the DOS path is in capitals, as when uSER7.uS is
    // asked for as USER7.US.
    for (char& c : dosName) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(ErrorNumberOf([&] { dos.ReadAll("C:\\VEROX\\DATEN\\SYSTEM\\" + dosName); }),
              kErrPermissionDenied)
        << name;
  }
}

TEST_F(AccountGuard, TheLoginSwitchIsReadOnlyAndOtherFilesAreOpen) {
  for (const auto& [what, error] : Uses("C:\\VEROX\\DATEN\\SYSTEM\\USER.SYS")) {
    // Copying out of USER.SYS counts as reading and succeeds; opening it for bytes or appending is
    // refused.
    const bool reads = std::string(what).starts_with("read");
    EXPECT_EQ(error, reads ? 0 : kErrPermissionDenied) << what;
  }
  EXPECT_EQ(root.Read("C/VEROX/DATEN/SYSTEM/user.sys"), "secret user.sys");
  for (const std::string path :
       {"C:\\VEROX\\DATEN\\SYSTEM\\SAFERECV.DAT", "C:\\VEROX\\DATEN\\USER\\U1\\USER1.US"}) {
    EXPECT_EQ(ErrorNumberOf([&] { dos.ReadAll(path); }), 0) << path;
    EXPECT_EQ(ErrorNumberOf([&] { dos.WriteAll(path, "changed"); }), 0) << path;
  }
}

TEST_F(AccountGuard, TheAccountOperationsReadAndWriteThem) {
  const std::string path = "C:\\VEROX\\DATEN\\SYSTEM\\USER1.US";
  EXPECT_EQ(dos.ReadAll(path, FileAccess::Accounts), "secret user1.us");
  DosFile file = dos.Open(path, OpenMode::Binary, FileAccess::Accounts);
  // Positions count from 1, so this replaces the first byte only: "secret" becomes "Secret" and
  // the rest stays, as opening for bytes does not cut the file off.
  file.Put(1, "S");
  file.Close();
  EXPECT_EQ(root.Read("C/VEROX/DATEN/SYSTEM/user1.us"), "Secret user1.us");
}

}  // namespace
}  // namespace verox
