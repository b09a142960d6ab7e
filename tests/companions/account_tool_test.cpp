// verox account and verox install --user as a user runs them.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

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

TEST(AccountTool, RefusesBadInputWithOneLine) {
  const testing::TempRoot root(true);
  const std::string dir = root.path().string();
  const std::vector<std::string> cases[] = {
      {"account"},
      {"account", "remove", "bob", "--root", dir},
      {"account", "add", "--root", dir},
      {"account", "add", "gast", "--root", dir},
      {"account", "passwd", "nobody", "--root", dir},
      {"account", "list", "--root", dir + "/missing"},
      {"install", dir, "--user", "bob"},
      {"--password-file", "pw"},
  };
  for (const std::vector<std::string>& args : cases) {
    const VeroxRun run = RunVerox(args, "pw\n");
    EXPECT_NE(run.status, 0) << ::testing::PrintToString(args);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1)
        << ::testing::PrintToString(args) << ": " << run.err;
  }
}

}  // namespace
}  // namespace verox
