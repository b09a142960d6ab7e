/*
 * Checks how a DOS command line is taken apart. ParseCommandLine has to separate the answer piped
 * in by echo, the command and the output redirection, and to give no result for forms it refuses.
 * SplitWords and EchoText are checked on their own.
 */
#include "platform/command_line.h"

#include <gtest/gtest.h>

namespace verox {
namespace {

TEST(CommandLine, TakesApartTheLinesTheShellBuilds) {
  struct Case {
    const char* line;
    std::optional<std::string> answer;
    std::string command;
    std::optional<std::string> target;
    bool append;
  };
  // Only the redirection is cut out: the blank before >>, the one after it and the one before b
  // all stay, which makes three in the command expected there.
  const Case cases[] = {
      {"echo j|copy C:\\A.TXT C:\\B >c:\\verox\\daten\\temp\\copy", "j", "copy C:\\A.TXT C:\\B",
       "c:\\verox\\daten\\temp\\copy", false},
      {"C:\\VEROX\\login.exe  1", {}, "C:\\VEROX\\login.exe  1", {}, false},
      {">OUT.TXT prog a", {}, "prog a", "OUT.TXT", false},
      {"prog >> \"C:\\LOG FILE.TXT\" b", {}, "prog   b", "C:\\LOG FILE.TXT", true},
      {"prog \"a>b|c\"", {}, "prog \"a>b|c\"", {}, false},
      {"prog >A >B", {}, "prog", "B", false},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseCommandLine(c.line);
    ASSERT_TRUE(parsed) << c.line;
    EXPECT_EQ(parsed->answer, c.answer) << c.line;
    EXPECT_EQ(parsed->command, c.command) << c.line;
    EXPECT_EQ(parsed->output ? std::optional(parsed->output->target) : std::nullopt, c.target)
        << c.line;
    EXPECT_EQ(parsed->output && parsed->output->append, c.append) << c.line;
  }
}

TEST(CommandLine, RefusesFormsItDoesNotUnderstand) {
  for (const char* line : {"prog >", "prog >> ", "dir|more", "echo a|echo b|copy x y"}) {
    EXPECT_FALSE(ParseCommandLine(line)) << line;
  }
}

TEST(CommandLine, SplitsWordsAtBlanksOutsideQuotes) {
  // A quote inside a word does not split it, so x"y z" gives xy z, and "" counts as an empty word.
  EXPECT_EQ(SplitWords("  prog \"zwei Worte\" x\"y z\"  \"\" end"),
            (std::vector<std::string>{"prog", "zwei Worte", "xy z", "", "end"}));
}

TEST(CommandLine, EchoTextIsWhatEchoPrints) {
  EXPECT_EQ(EchoText("echo Hallo Welt"), "Hallo Welt");
  EXPECT_EQ(EchoText("ECHO."), "");
  EXPECT_EQ(EchoText("echo"), "ECHO ist eingeschaltet");
  EXPECT_EQ(EchoText("echoes"), std::nullopt);
  EXPECT_EQ(EchoText("copy a b"), std::nullopt);
}

}  // namespace
}  // namespace verox
