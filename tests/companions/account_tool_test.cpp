// verox account and verox install --user as a user runs them.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/temp_root.h"

namespace verox {
namespace {

struct ToolRun {
  int status = -1;
  std::string out, err;
};

// verox with these arguments and this standard input.
ToolRun Verox(const testing::TempRoot& root, const std::string& args,
              const std::string& input = {}) {
  const auto in = root.path() / "in.txt", out = root.path() / "out.txt",
             err = root.path() / "err.txt";
  std::ofstream(in) << input;
  const std::string command = std::string(VEROX_BINARY) + " " + args + " <" + in.string() + " >" +
                              out.string() + " 2>" + err.string();
  const int status = std::system(command.c_str());
  const auto read = [](const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
  };
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(out), read(err)};
}

TEST(AccountTool, AddsAccountsThatListAndLogIn) {
  const testing::TempRoot root;
  const std::string dir = (root.path() / "r").string();
  std::ofstream(root.path() / "pw") << "bobs password\n";
  ASSERT_EQ(
      Verox(root, "install " + dir + " --user bob --password-file " + (root.path() / "pw").string())
          .status,
      0);
  ASSERT_EQ(Verox(root, "account add eve --root " + dir, "eves password\n").status, 0);
  ASSERT_EQ(Verox(root, "account passwd bob --root " + dir, "new\n").status, 0);
  const ToolRun list = Verox(root, "account list --root " + dir);
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(list.out.substr(0, 18), " 1  bob\n 2  eve\n 3");
  EXPECT_EQ(list.out.find("password"), std::string::npos);
  std::ofstream(root.path() / "login.txt")
      << "type bob\nkey Enter\ntype new\nkey Enter\ncycles 3\nexpect-file C:\\VEROX\\REGIS.SYS 1\n";
  EXPECT_EQ(
      Verox(root, "--headless --root " + dir + " --input " + (root.path() / "login.txt").string())
          .status,
      0);
}

TEST(AccountTool, RefusesBadInputWithOneLine) {
  const testing::TempRoot root(true);
  const std::string dir = root.path().string();
  const std::string cases[] = {
      "account",
      "account remove bob --root " + dir,
      "account add --root " + dir,
      "account add gast --root " + dir,
      "account passwd nobody --root " + dir,
      "account list --root " + dir + "/missing",
      "install " + dir + " --user bob",
      "--password-file pw",
  };
  for (const std::string& args : cases) {
    const ToolRun run = Verox(root, args, "pw\n");
    EXPECT_NE(run.status, 0) << args;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args << ": " << run.err;
  }
}

}  // namespace
}  // namespace verox
