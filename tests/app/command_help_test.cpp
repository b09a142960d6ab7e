// Every command of verox as a newcomer meets it: its own help with --help (status 0), the
// same with verox help COMMAND, the reason and the usage on the standard error for a bad
// command line (status 2), and a word beginning with "-" never taken for a folder or file
// name unless it follows "--".

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_root.h"
#include "support/verox_run.h"

namespace verox {
namespace {

namespace fs = std::filesystem;
using testing::RunVerox;
using testing::VeroxRun;

// The refusal of an unknown command further down spells out these names in this order, so a new
// command belongs in both places.
const std::vector<std::string> kCommands = {"install", "account", "pg2", "bmp", "script"};

// The usage lines of a help text: its first paragraph.
std::string UsageLines(const std::string& help) {
  // The + 1 keeps the newline that ends the paragraph: in "usage: a\n\nmore" the blank line is
  // found at 8 and nine characters are kept. A text without a blank line gives an empty string,
  // because npos + 1 wraps to 0.
  return help.substr(0, help.find("\n\n") + 1);
}

TEST(CommandHelp, EveryCommandShowsItsOwnHelpForHelpAndForHelpCommand) {
  const VeroxRun main = RunVerox({"--help"});
  for (const std::string& command : kCommands) {
    const VeroxRun help = RunVerox({command, "--help"});
    EXPECT_EQ(help.status, 0) << command;
    EXPECT_EQ(help.err, "") << command;
    EXPECT_TRUE(help.out.starts_with("usage: verox " + command + " ")) << help.out;
    EXPECT_EQ(RunVerox({"help", command}).out, help.out) << command;
    EXPECT_EQ(RunVerox({command, "-h"}).out, help.out) << command;
    // verox --help shows the same usage lines among the commands.
    std::string usage = UsageLines(help.out);
    // "usage: " is seven characters long. Seven spaces in its place turn the command's own first
    // line into the indented form it has inside the main help, while the lines after it are
    // compared unchanged.
    usage.replace(0, 7, std::string(7, ' '));
    EXPECT_NE(main.out.find(usage), std::string::npos) << usage;
  }
  // Help without a command, and help asked about itself, fall back to the main text.
  EXPECT_EQ(RunVerox({"help"}).out, main.out);
  EXPECT_EQ(RunVerox({"help", "--help"}).out, main.out);
  EXPECT_EQ(RunVerox({"-h"}).out, main.out);
}

TEST(CommandHelp, ABadCommandLineGivesItsReasonAndTheUsageOnStderrWithStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  // Each reason is compared word for word. Some cases fix how arguments are split: in "--user
  // --password-file pw" the next option is not swallowed as the user's name, and an option that
  // one subcommand takes is still refused by another, as --password-file is by account list.
  const Case cases[] = {
      {{"install"}, "install needs a folder"},
      {{"install", "a", "--colour"}, "unexpected option '--colour'"},
      {{"install", "a", "b"}, "unexpected 'b'"},
      {{"install", "a", "--password-file", "pw"}, "--password-file needs --user NAME"},
      {{"install", "a", "--user"}, "--user needs a value"},
      {{"install", "a", "--user", "--password-file", "pw"}, "--user needs a value"},
      {{"account"}, "account needs list, add NAME, passwd NAME or reset-keys"},
      {{"account", "remove", "bob"}, "unknown account command 'remove'"},
      {{"account", "add"}, "add needs a user name"},
      {{"account", "list", "--password-file", "pw"}, "unexpected option '--password-file'"},
      {{"account", "reset-keys", "bob"}, "unexpected 'bob'"},
      {{"account", "list", "--yes"}, "unexpected option '--yes'"},
      {{"pg2"}, "pg2 needs to-png or from-png"},
      {{"pg2", "resize", "a", "b"}, "unknown pg2 command 'resize'"},
      {{"pg2", "to-png", "a.pg2"}, "to-png needs an input and an output file"},
      {{"pg2", "to-png", "a", "b", "--dither"}, "unexpected option '--dither'"},
      {{"pg2", "from-png", "a", "b", "--size", "big"}, "--size needs WIDTHxHEIGHT, e.g. 25x25"},
      {{"pg2", "from-png", "a", "b", "--dither=perhaps"}, "--dither is yes or no, not 'perhaps'"},
      {{"bmp"}, "bmp needs to-pg2"},
      {{"bmp", "to-pg2", "a"}, "to-pg2 needs an input and an output file"},
      {{"script"}, "script needs a script file"},
      {{"script", "a.gsl", "--cycles", "0"}, "--cycles needs a whole number above 0, not '0'"},
      {{"script", "a.gsl", "--trace=3"}, "--trace is yes or no, not '3'"},
      {{"script", "a.gsl", "b.gsl"}, "unexpected 'b.gsl'"},
      {{"script", "a.gsl", "--root"}, "--root needs a value"},
  };
  for (const Case& c : cases) {
    const VeroxRun run = RunVerox(c.args);
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(c.args);
    EXPECT_EQ(run.out, "");
    // The expected usage is taken from the command's own --help, so rewording a help text needs no
    // change here. The whole error text is compared, so an extra line would fail the test.
    EXPECT_EQ(run.err, "verox " + c.args[0] + ": " + c.reason + "\n" +
                           UsageLines(RunVerox({c.args[0], "--help"}).out));
  }
}

TEST(CommandHelp, ABadCommandLineOfTheShellGivesItsReasonAndTheUsage) {
  // The folder given for drive C exists, so the refusal of that case can come only from the
  // letter.
  const testing::TempRoot root;
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  const Case cases[] = {
      {{"--scael"}, "unexpected option '--scael'"},
      {{"desktop"}, "unexpected 'desktop'"},
      {{"--scale", "9"}, "--scale needs a whole number from 1 to 8"},
      {{"--scale"}, "--scale needs a value"},
      {{"--scale", "--fullscreen"}, "--scale needs a value"},
      {{"--fullscreen=maybe"}, "--fullscreen is yes or no, not 'maybe'"},
      {{"--help=me"}, "--help takes no value"},
      {{"--renderer", "vulkan"},
       "--renderer is auto, software, opengl, opengles2 or opengles, not 'vulkan'"},
      {{"--drive", "C=" + root.path().string()},
       "drive C: is the installation; map another letter"},
      {{"--drive", "D"}, "--drive needs LETTER=FOLDER, e.g. D=~/Documents"},
      {{"--input", "-"}, "--input needs a value"},
  };
  const std::string usage = UsageLines(RunVerox({"--help"}).out);
  for (const Case& c : cases) {
    const VeroxRun run = RunVerox(c.args);
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(c.args);
    // Without a command the prefix is plain "verox: ", and a closing line points to --help, which
    // the messages of the single commands do not have.
    EXPECT_EQ(run.err, "verox: " + c.reason + "\n" + usage + "(verox --help names the options)\n");
  }
  const VeroxRun help = RunVerox({"help", "nosuch"});
  EXPECT_EQ(help.status, 2);
  EXPECT_TRUE(
      help.err.starts_with("verox help: no command 'nosuch' (the commands: install, "
                           "account, pg2, bmp, script)\nusage: verox help"))
      << help.err;
  // help takes one command at most; two known names are still a usage error.
  EXPECT_EQ(RunVerox({"help", "install", "script"}).status, 2);
}

// A folder the command needs but cannot use is a failure (status 1), not a usage error.
TEST(CommandHelp, AFolderThatCannotServeIsAFailureWithOneLine) {
  const testing::TempRoot root;
  // Neither "such" nor its parent "no" exists, so the root cannot be made by adding a single
  // folder.
  const std::string missing = (root.path() / "no" / "such").string();
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--headless", "--root", missing},
        std::vector<std::string>{"--headless", "--drive", "D=" + missing}}) {
    const VeroxRun run = RunVerox(args);
    EXPECT_EQ(run.status, 1) << ::testing::PrintToString(args);
    // One newline means one line: the usage is not printed, since the command line itself was well
    // formed.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  // The refused runs must not have created even the first missing folder on the way.
  EXPECT_FALSE(fs::exists(root.path() / "no"));
}

TEST(CommandHelp, AWordBeginningWithADashIsAFolderOrFileNameOnlyAfterTwoDashes) {
  const testing::TempRoot root;
  // Runs verox with the temporary folder as its working folder, so relative names such as "-x"
  // land there and can be checked. The steps below build on each other and must keep their order.
  const auto in = [&](std::vector<std::string> args, std::string_view input = {}) {
    return RunVerox(args, input, root.path());
  };
  EXPECT_EQ(in({"install", "--help"}).status, 0);
  EXPECT_EQ(in({"install", "-x"}).status, 2);
  EXPECT_EQ(in({"install", "-"}).status, 2);
  for (const char* option : {"--help", "-x", "-"}) {
    EXPECT_FALSE(fs::exists(root.path() / option)) << "a folder named after an option";
  }
  // Makes the installation that the account, picture and headless steps below use as their root or
  // source, hence ASSERT: without it they would fail for the wrong reason.
  ASSERT_EQ(in({"install", "--", "-x"}).status, 0);
  EXPECT_TRUE(fs::exists(root.path() / "-x" / "C" / "VEROX"));

  // An option's value that begins with "-" is given after "=".
  EXPECT_EQ(in({"account", "list", "--root", "-x"}).status, 2);
  // The root is given correctly here, so it is the bare "-eve" that is refused; the next line adds
  // the same name after "--".
  EXPECT_EQ(in({"account", "add", "--root=-x", "-eve"}, "pw\n").status, 2);
  ASSERT_EQ(in({"account", "add", "--root=-x", "--", "-eve"}, "pw\n").status, 0);
  EXPECT_NE(in({"account", "list", "--root=-x"}).out.find(" 2  -eve\n"), std::string::npos);

  root.Write("-a.gsl", "dim a : number\n%a% = 7\nend script\n");
  EXPECT_EQ(in({"script", "-a.gsl"}).status, 2);
  const VeroxRun script = in({"script", "--", "-a.gsl"});
  EXPECT_EQ(script.status, 0) << script.err;
  EXPECT_EQ(script.out, "%a=7\n");

  fs::copy_file(root.path() / "-x/C/VEROX/DATEN/ICONS/bild.pg2", root.path() / "-in.pg2");
  // The input file exists, so status 2 comes from its leading dash. The next line converts the
  // same file once "--" stands before the names.
  EXPECT_EQ(in({"pg2", "to-png", "-in.pg2", "out.png"}).status, 2);
  EXPECT_EQ(in({"pg2", "to-png", "--", "-in.pg2", "-out.png"}).status, 0);
  EXPECT_TRUE(fs::exists(root.path() / "-out.png"));
  // No -in.bmp was ever written, yet the status is 2 and not the 1 of an unreadable file: the word
  // is refused as an option before a file is looked for.
  EXPECT_EQ(in({"bmp", "to-pg2", "-in.bmp", "out.pg2"}).status, 2);

  EXPECT_EQ(in({"--headless", "--root", "-x"}).status, 2);
  EXPECT_EQ(in({"--headless", "--root=-x", "--cycles", "3"}).status, 0);
}

}  // namespace
}  // namespace verox
