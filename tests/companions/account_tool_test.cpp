// verox account and verox install --user as a user runs them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "settings/account_record.h"
#include "settings/scramble.h"
#include "support/temp_root.h"
#include "support/verox_run.h"

namespace verox {
namespace {

using testing::RunVerox;
using testing::VeroxRun;

TEST(AccountTool, AddsAccountsThatListAndLogIn) {
  const testing::TempRoot root;
  const std::string dir = (root.path() / "r").string();
  std::ofstream(root.path() / "pw") << "bobs password\n";
  ASSERT_EQ(
      RunVerox({"install", dir, "--user", "bob", "--password-file", (root.path() / "pw").string()})
          .status,
      0);
  ASSERT_EQ(RunVerox({"account", "add", "eve", "--root", dir}, "eves password\n").status, 0);
  ASSERT_EQ(RunVerox({"account", "passwd", "bob", "--root", dir}, "new\n").status, 0);
  const VeroxRun list = RunVerox({"account", "list", "--root", dir});
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(list.out.substr(0, 18), " 1  bob\n 2  eve\n 3");
  EXPECT_EQ(list.out.find("password"), std::string::npos);
  std::ofstream(root.path() / "login.txt")
      << "type bob\nkey Enter\ntype new\nkey Enter\ncycles 3\nexpect-file C:\\VEROX\\REGIS.SYS 1\n";
  EXPECT_EQ(RunVerox({"--headless", "--root", dir, "--input", (root.path() / "login.txt").string()})
                .status,
            0);
}

// A bad command line gives its reason and the usage (status 2); a request that cannot be
// done one line with its reason (status 1).
TEST(AccountTool, RefusesBadInputWithItsReason) {
  const testing::TempRoot root(true);
  const std::string dir = root.path().string();
  const std::vector<std::string> usageErrors[] = {
      {"account"},
      {"account", "remove", "bob", "--root", dir},
      {"account", "add", "--root", dir},
      {"account", "list", "--root", dir, "--password-file", "pw"},
      {"--password-file", "pw"},
  };
  for (const std::vector<std::string>& args : usageErrors) {
    const VeroxRun run = RunVerox(args, "pw\n");
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(args);
    EXPECT_NE(run.err.find("\nusage: verox "), std::string::npos)
        << ::testing::PrintToString(args) << ": " << run.err;
  }
  const std::vector<std::string> failures[] = {
      {"account", "add", "gast", "--root", dir},
      {"account", "passwd", "nobody", "--root", dir},
      {"account", "list", "--root", dir + "/missing"},
      {"install", dir, "--user", "bob"},
  };
  for (const std::vector<std::string>& args : failures) {
    const VeroxRun run = RunVerox(args, "pw\n");
    EXPECT_EQ(run.status, 1) << ::testing::PrintToString(args);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1)
        << ::testing::PrintToString(args) << ": " << run.err;
  }
}

TEST(AccountTool, RefusesANameThatWouldReadAsAFreeSlot) {
  const testing::TempRoot root(true);
  const std::string dir = root.path().string();
  const AccountKeys keys = DefaultAccountKeys();
  const std::string name = Scramble("eer", keys.nameKey, keys.nameMask) + std::string(105, 'a');
  const std::vector<std::string> cases[] = {{"account", "add", name, "--root", dir},
                                            {"install", dir + "/new", "--user", name}};
  for (const std::vector<std::string>& args : cases) {
    const VeroxRun run = RunVerox(args, "pw\n");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find(kNameReadsAsFreeSlot), std::string::npos) << run.err;
  }
  EXPECT_EQ(RunVerox({"account", "list", "--root", dir}).out.substr(0, 20),
            " 1  gast\n 2  (free)\n");
}

TEST(AccountTool, AMissingPasswordIsAnErrorAndAnEmptyFirstLineAnEmptyPassword) {
  const testing::TempRoot root(true);
  const std::string dir = root.path().string();
  std::ofstream(root.path() / "empty");
  std::ofstream(root.path() / "blank") << "\r\n";
  std::filesystem::create_directory(root.path() / "folder");
  const struct {
    std::vector<std::string> args;
    std::string input;
  } missing[] = {
      {{"account", "add", "bob", "--root", dir}, ""},
      {{"account", "add", "bob", "--root", dir, "--password-file", dir + "/folder"}, "pw\n"},
      {{"account", "add", "bob", "--root", dir, "--password-file", dir + "/empty"}, "pw\n"},
      {{"account", "add", "bob", "--root", dir, "--password-file", dir + "/none"}, "pw\n"},
      {{"account", "passwd", "gast", "--root", dir}, ""},
      {{"install", dir + "/new", "--user", "bob"}, ""},
  };
  for (const auto& c : missing) {
    const VeroxRun run = RunVerox(c.args, c.input);
    EXPECT_NE(run.status, 0) << ::testing::PrintToString(c.args);
    EXPECT_NE(run.err.find("password"), std::string::npos)
        << ::testing::PrintToString(c.args) << ": " << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(root.path() / "new" / "C" / "VEROX"));
  EXPECT_EQ(RunVerox({"account", "list", "--root", dir}).out.substr(0, 20),
            " 1  gast\n 2  (free)\n");

  ASSERT_EQ(
      RunVerox({"account", "add", "bob", "--root", dir, "--password-file", dir + "/blank"}).status,
      0);
  std::ofstream(root.path() / "login.txt")
      << "type bob\nkey Enter\nkey Enter\ncycles 3\nexpect-file C:\\VEROX\\REGIS.SYS 2\n";
  EXPECT_EQ(RunVerox({"--headless", "--root", dir, "--input", dir + "/login.txt"}).status, 0);
}

TEST(AccountTool, AnEmptyKeyFileLeftByAFullDiskIsRepairedByInstallAndByTheStart) {
  const testing::TempRoot root(true);
  const std::string dir = root.path().string();
  root.Write("C/VEROX/DATEN/SYSTEM/KEYS.SYS", "");
  const VeroxRun install = RunVerox({"install", dir});
  EXPECT_EQ(install.status, 0);
  EXPECT_NE(install.err.find("repaired C:\\VEROX\\DATEN\\SYSTEM\\KEYS.SYS"), std::string::npos)
      << install.err;
  EXPECT_EQ(RunVerox({"account", "list", "--root", dir}).status, 0);

  root.Write("C/VEROX/DATEN/SYSTEM/KEYS.SYS", "");
  root.Write("C/VEROX/DATEN/SYSTEM/user4.us", "");
  std::ofstream(root.path() / "login.txt")
      << "type gast\nkey Enter\nkey Enter\ncycles 3\nexpect-file C:\\VEROX\\REGIS.SYS 1\n";
  const VeroxRun start = RunVerox({"--headless", "--root", dir, "--input", dir + "/login.txt"});
  EXPECT_EQ(start.status, 0) << start.err;
  EXPECT_NE(start.err.find("KEYS.SYS"), std::string::npos) << start.err;
  EXPECT_NE(start.err.find("USER4.US"), std::string::npos) << start.err;
}

// Every file under the root with its bytes, to see that nothing changed.
std::map<std::string, std::string> Files(const testing::TempRoot& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path())) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = entry.path().lexically_relative(root.path()).string();
    files[relative] = root.Read(relative);
  }
  return files;
}

// Keys that no longer read are never replaced behind the user's back: the start, install
// and the account tool name them and the command that makes new ones, and change nothing.
TEST(AccountTool, DamagedKeysAreNamedAndKept) {
  const testing::TempRoot root(true);
  const std::string dir = root.path().string();
  const std::string keys = root.Read("C/VEROX/DATEN/SYSTEM/KEYS.SYS");
  std::filesystem::remove(root.C("VEROX/DATEN/SYSTEM/plex1.pal"));  // an install would make it
  for (const std::string& damaged : {keys.substr(0, keys.size() / 2), std::string("Unsinn\x01")}) {
    root.Write("C/VEROX/DATEN/SYSTEM/KEYS.SYS", damaged);
    const std::map<std::string, std::string> before = Files(root);
    const std::vector<std::string> cases[] = {
        {"install", dir}, {"account", "list", "--root", dir}, {"--headless", "--root", dir}};
    for (const std::vector<std::string>& args : cases) {
      const VeroxRun run = RunVerox(args);
      EXPECT_EQ(run.status, 1) << ::testing::PrintToString(args);
      EXPECT_NE(run.err.find("KEYS.SYS"), std::string::npos) << run.err;
      EXPECT_NE(run.err.find("verox account reset-keys --root " + dir), std::string::npos)
          << run.err;
      if (args[0] != "--headless") {
        EXPECT_EQ(Files(root), before) << ::testing::PrintToString(args);
      }
    }
    EXPECT_EQ(root.Read("C/VEROX/DATEN/SYSTEM/KEYS.SYS"), damaged);
  }
}

// The way out: new keys after a yes, a fresh guest in a slot whose folder is new, the other
// slots free, and every user's folder as it was.
TEST(AccountTool, ResetKeysMakesNewKeysAndAFreshGuestAndKeepsTheFolders) {
  const testing::TempRoot root(true);
  const std::string dir = root.path().string();
  ASSERT_EQ(RunVerox({"account", "add", "eve", "--root", dir}, "pw\n").status, 0);
  root.Write("C/VEROX/DATEN/SYSTEM/KEYS.SYS", "Unsinn");
  root.Write("C/VEROX/DATEN/USER/U1/MyFiles/BRIEF.TXT", "des Gastes");
  root.Write("C/VEROX/DATEN/USER/U2/MyFiles/BRIEF.TXT", "von Eve");
  const std::map<std::string, std::string> before = Files(root);
  for (const char* answer : {"", "n\n", "nein\n"}) {
    EXPECT_EQ(RunVerox({"account", "reset-keys", "--root", dir}, answer).status, 1) << answer;
    EXPECT_EQ(Files(root), before) << answer;
  }
  const VeroxRun reset = RunVerox({"account", "reset-keys", "--root", dir}, "y\n");
  EXPECT_EQ(reset.status, 0) << reset.err;
  EXPECT_NE(reset.out.find("slot 3"), std::string::npos) << reset.out;
  EXPECT_NE(root.Read("C/VEROX/DATEN/SYSTEM/KEYS.SYS"), "Unsinn");
  const VeroxRun list = RunVerox({"account", "list", "--root", dir});
  EXPECT_EQ(list.out.substr(0, 42), " 1  (free)\n 2  (free)\n 3  gast\n 4  (free)\n");
  EXPECT_EQ(root.Read("C/VEROX/DATEN/USER/U1/MyFiles/BRIEF.TXT"), "des Gastes");
  EXPECT_EQ(root.Read("C/VEROX/DATEN/USER/U2/MyFiles/BRIEF.TXT"), "von Eve");
  for (const auto& [file, bytes] : before) {
    if (file.starts_with("C/VEROX/DATEN/USER/")) {
      EXPECT_EQ(root.Read(file), bytes) << file;
    }
  }
  std::ofstream(root.path() / "login.txt")
      << "type gast\nkey Enter\nkey Enter\ncycles 3\nexpect-file C:\\VEROX\\REGIS.SYS 3\n"
         "expect-mode desktop\n";
  const VeroxRun start =
      RunVerox({"--headless", "--root", dir, "--input", (root.path() / "login.txt").string()});
  EXPECT_EQ(start.status, 0) << start.err;
  EXPECT_EQ(RunVerox({"account", "reset-keys", "--root", dir, "--yes"}).status, 0);
}

}  // namespace
}  // namespace verox
