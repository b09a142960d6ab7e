// The whole login through the verox program and its headless front end.

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_root.h"
#include "support/verox_run.h"

namespace verox {
namespace {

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
    // Each case gets its own installation, so a regis.sys from an earlier case cannot satisfy the
    // check.
    const testing::TempRoot root(true);
    const auto script = root.path() / "login.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before verox opens it.
    std::ofstream(script) << c.script;
    EXPECT_EQ(testing::RunVerox({"--headless", "--root", root.path(), "--input", script}).status, 0)
        << c.script;
    // Esc and a wrong password must both leave -1 here; only the completed login yields 1.
    EXPECT_EQ(root.Read("C/VEROX/regis.sys"), c.result) << c.script;
  }
}

}  // namespace
}  // namespace verox
