// verox script as a script author runs it.

#include <gtest/gtest.h>

#include <sys/wait.h>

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

ToolRun Verox(const testing::TempRoot& root, const std::string& args) {
  const auto out = root.path() / "out.txt", err = root.path() / "err.txt";
  const std::string command =
      std::string(VEROX_BINARY) + " script " + args + " >" + out.string() + " 2>" + err.string();
  const int status = std::system(command.c_str());
  const auto read = [](const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
  };
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(out), read(err)};
}

std::string Script(const testing::TempRoot& root, const std::string& text) {
  const auto file = root.path() / "test.gsl";
  std::ofstream(file, std::ios::binary) << text;
  return file.string();
}

TEST(ScriptTool, PrintsMessagesAndVariablesOfAScriptThatEnds) {
  const testing::TempRoot root;
  const ToolRun run = Verox(root, Script(root,
                                         "dim summe : number\n"
                                         "dim gruss : string\n"
                                         "+ %summe%, 40, 2\n"
                                         "%gruss% = \"Grüße, Welt\"\n"
                                         "msgbox \"Fertig; gleich\"\n"
                                         "end script\n"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "message: Fertig; gleich\n%summe=42\n$gruss=Grüße, Welt\n");
}

TEST(ScriptTool, AScriptErrorEndsItWithStatusOne) {
  const testing::TempRoot root;
  const ToolRun run = Verox(root, Script(root, "dim a : number\n\ngoto nirgends\nend script\n"));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "error: Script-Fehler; Sprungmarke nicht gefunden; Fehler 4 in Zeile 3\n%a=0\n");
}

TEST(ScriptTool, AScriptStillRunningAfterItsCyclesGivesStatusTwo) {
  const testing::TempRoot root;
  const ToolRun run =
      Verox(root, Script(root, "dim n : number\nrunde:\n+ %n%, %n%, 1\ngoto runde\nend script\n") +
                      " --cycles 101");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "%n=50\n");  // the dim, then a round of two statements a cycle
}

TEST(ScriptTool, TracesEachStatementForTheAuthor) {
  const testing::TempRoot root;
  const ToolRun run = Verox(
      root, Script(root, "# nur ein Versuch\ndim a : number\n%a% = 3\nend script\n") + " --trace");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "line 2: dim a : number\nline 3: %a% = 3\nline 4: end script\n");
}

TEST(ScriptTool, RunsAnInstalledScriptByItsDosPath) {
  const testing::TempRoot root(true);
  const ToolRun run =
      Verox(root, "'C:\\VEROX\\SCRIPTS\\GRUESSE.GSL' --cycles 300 --root " + root.path().string());
  EXPECT_EQ(run.status, 2) << run.out << run.err;  // it waits for its button
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(std::filesystem::exists(root.C("VEROX/DATEN/TEMP/SWAP2.SWP")));  // its driver
}

TEST(ScriptTool, BadCommandLinesSayWhy) {
  const testing::TempRoot root;
  EXPECT_EQ(Verox(root, "").err, "verox script: script needs a script file\n");
  EXPECT_EQ(Verox(root, Script(root, "end script\n") + " --cycles 0").status, 1);
  EXPECT_EQ(Verox(root, (root.path() / "fehlt.gsl").string()).err,
            "verox script: " + (root.path() / "fehlt.gsl").string() + ": no such file\n");
  const ToolRun missing = Verox(root, "'C:\\VEROX\\SCRIPTS\\FEHLT.GSL'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "message: Datei nicht gefunden\n");
}

}  // namespace
}  // namespace verox
