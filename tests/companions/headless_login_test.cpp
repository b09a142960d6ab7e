// The whole login through the verox program and its headless front end.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "support/temp_root.h"

namespace verox {
namespace {

int RunVerox(const std::string& args) {
  const std::string command = std::string(VEROX_BINARY) + " " + args + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessLogin, TheTypedAccountBecomesTheUserOfTheDesktop) {
  const struct {
    const char* script;
    const char* result;
  } cases[] = {
      {"type gast\nkey Enter\nkey Enter\ncycles 3\nexpect-file C:\\VEROX\\REGIS.SYS 1\n",
       " 1 \r\n"},
      {"type gast\nkey Enter\nkey Esc\n", "-1\r\n"},
      {"type gast\nkey Enter\ntype wrong\nkey Enter\ncycles 3\n", "-1\r\n"},
  };
  for (const auto& c : cases) {
    const testing::TempRoot root(true);
    const auto script = root.path() / "login.txt";
    std::ofstream(script) << c.script;
    EXPECT_EQ(RunVerox("--headless --root " + root.path().string() + " --input " + script.string()),
              0)
        << c.script;
    EXPECT_EQ(root.Read("C/VEROX/regis.sys"), c.result) << c.script;
  }
}

}  // namespace
}  // namespace verox
