// verox --help as a newcomer reads it: one usage text.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/verox_run.h"

namespace verox {
namespace {

std::vector<std::string> HelpLines() {
  const testing::VeroxRun help = testing::RunVerox({"--help"});
  EXPECT_EQ(help.status, 0);
  std::vector<std::string> lines;
  std::istringstream in(help.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every way to run verox (the shell, each tool, the help) is a line of the usage block, its
// description in one column; the settings and the options follow it.
TEST(Help, ListsEveryCommandInTheUsageBlockBeforeTheOptions) {
  const std::vector<std::string> lines = HelpLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines[0].starts_with("usage: verox ")) << lines[0];
  std::size_t i = 1;
  std::string commands = lines[0];
  const std::string indent(7, ' '), column(40, ' ');
  for (; i < lines.size() && !lines[i].empty(); ++i) {
    const std::string& line = lines[i];
    EXPECT_TRUE(line.starts_with(indent + "verox ") ||
                (line.starts_with(column) && line[column.size()] != ' '))
        << line;
    commands += "\n" + line;
  }
  for (const char* tool :
       {"verox install ", "verox account ", "verox pg2 to-png ", "verox pg2 from-png ",
        "verox bmp to-pg2 ", "verox script ", "verox --demo", "verox help "}) {
    EXPECT_NE(commands.find(tool), std::string::npos) << tool;
  }
  ASSERT_LT(i + 1, lines.size());
  EXPECT_EQ(lines[i + 1], "settings:");
  EXPECT_NE(std::find(lines.begin() + i, lines.end(), "options:"), lines.end());
  for (std::size_t j = i + 2; j < lines.size(); ++j) {
    EXPECT_FALSE(lines[j].starts_with(indent + "verox")) << "a command among the options";
  }
}

}  // namespace
}  // namespace verox
