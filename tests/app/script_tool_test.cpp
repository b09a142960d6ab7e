// verox script as a script author runs it.

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_root.h"
#include "support/verox_run.h"

namespace verox {
namespace {

// verox script with its arguments.
testing::VeroxRun Verox(std::vector<std::string> args) {
  // args is the function's own copy, so the caller's list stays as it was.
  args.insert(args.begin(), "script");
  return testing::RunVerox(args);
}

std::string Script(const testing::TempRoot& root, const std::string& text) {
  const auto file = root.path() / "test.gsl";
  // The stream is a temporary and closes at the end of this statement, so the text is on disk
  // before the path is handed out. The file name is fixed: a second call with the same root
  // replaces the first script.
  std::ofstream(file, std::ios::binary) << text;
  return file.string();
}

TEST(ScriptTool, PrintsMessagesAndVariablesOfAScriptThatEnds) {
  const testing::TempRoot root;
  const testing::VeroxRun run = Verox({Script(root,
                                              "dim summe : number\n"
                                              "dim gruss : string\n"
                                              "+ %summe%, 40, 2\n"
                                              "%gruss% = \"Grüße, Welt\"\n"
                                              "msgbox \"Fertig; gleich\"\n"
                                              "end script\n")});
  EXPECT_EQ(run.status, 0) << run.err;
  // Messages come first, as the script runs, and the variables follow at its end, numbers marked
  // with % and strings with $. The umlauts must pass through unchanged.
  EXPECT_EQ(run.out, "message: Fertig; gleich\n%summe=42\n$gruss=Grüße, Welt\n");
}

TEST(ScriptTool, AScriptErrorEndsItWithStatusOne) {
  const testing::TempRoot root;
  const testing::VeroxRun run =
      Verox({Script(root, "dim a : number\n\ngoto nirgends\nend script\n")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "error: Script-Fehler; Sprungmarke nicht gefunden; Fehler 4 in Zeile 3\n%a=0\n");
}

// Status 2 is a bad command line, as for every command.
TEST(ScriptTool, AScriptStillRunningAfterItsCyclesGivesStatusThree) {
  const testing::TempRoot root;
  const testing::VeroxRun run =
      Verox({Script(root, "dim n : number\nrunde:\n+ %n%, %n%, 1\ngoto runde\nend script\n"),
             "--cycles", "101"});
  // 101 cycles are one for the dim and 100 for 50 rounds of addition and goto; the label takes
  // none.
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "%n=50\n");  // the dim, then a round of two statements a cycle
}

TEST(ScriptTool, TracesEachStatementForTheAuthor) {
  const testing::TempRoot root;
  const testing::VeroxRun run =
      Verox({Script(root, "# nur ein Versuch\ndim a : number\n%a% = 3\nend script\n"), "--trace"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "line 2: dim a : number\nline 3: %a% = 3\nline 4: end script\n");
}

TEST(ScriptTool, RunsAnInstalledScriptByItsDosPath) {
  const testing::TempRoot root(true);
  const testing::VeroxRun run =
      Verox({"C:\\VEROX\\SCRIPTS\\GRUESSE.GSL", "--cycles", "300", "--root", root.path().string()});
  EXPECT_EQ(run.status, 3) << run.out << run.err;  // it waits for its button
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(std::filesystem::exists(root.C("VEROX/DATEN/TEMP/SWAP2.SWP")));  // its driver
}

TEST(ScriptTool, BadCommandLinesSayWhy) {
  const testing::TempRoot root;
  EXPECT_TRUE(Verox({}).err.starts_with("verox script: script needs a script file\nusage: "));
  EXPECT_EQ(Verox({Script(root, "end script\n"), "--cycles", "0"}).status, 2);
  // A missing file given by a path of the host is reported on the standard error with that path.
  // The DOS path below instead gives the program's own message on the standard output.
  EXPECT_EQ(Verox({(root.path() / "fehlt.gsl").string()}).err,
            "verox script: " + (root.path() / "fehlt.gsl").string() + ": no such file\n");
  const testing::VeroxRun missing = Verox({"C:\\VEROX\\SCRIPTS\\FEHLT.GSL"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "message: Datei nicht gefunden\n");
}

TEST(ScriptTool, PrintTakesEveryColourOfThePaletteAndNoOther) {
  const testing::TempRoot root;
  const std::string start =
      "dim c : number\n"
      "create.window \"Farben\", 200, 100\n";
  // Colour 255 on 255: the whole cell of the first letter is drawn in it, and redrawn so.
  const testing::VeroxRun run = Verox({Script(root, start + "print \"Hallo\", 10, 10, 255, 255\n"
                                                            "redraw\n"
                                                            "point %c%, 20, 15\n"
                                                            "end script\n")});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.out, "%c= 255\n");
  // Each pair has one value out of range, in the first or the second place, so both colours are
  // checked.
  for (const char* colours : {"256, 0", "0, 256", "-2, 0"}) {
    const testing::VeroxRun refused =
        Verox({Script(root, start + "print \"x\", 10, 10, " + colours + "\nend script\n")});
    EXPECT_EQ(refused.status, 1) << colours;
    // The literal is split after \x9F because the "e" that follows is a hexadecimal digit and
    // would be read as part of the escape.
    EXPECT_EQ(refused.out,
              "error: Script-Fehler; Wert au\xC3\x9F"
              "erhalb des Bereichs; Fehler 19 in Zeile 3\n%c=0\n")
        << colours;
  }
}

TEST(ScriptTool, AScriptLongerThanATaskCanRunEndsWithErrorTwentyTwoInItsLine) {
  // 32767 lines is the last one a task reaches: its state keeps the line in 16 bits.
  const testing::TempRoot root;
  std::string filler;
  for (int n = 0; n < 32764; ++n) filler += "' nichts\n";
  struct Case {
    std::string script;
    const char* error;
    const char* variables;
  };
  const Case cases[] = {
      {"dim a : number\n" + filler + "%a% = 1\n%a% = 2\n%a% = 3\nend script\n",
       "error: Script-Fehler; Script zu lang; Fehler 22 in Zeile 32768\n", "%a=2\n"},
      // A label beyond it fails at the goto.
      {"dim a : number\ngoto weit\n" + filler + "\n\nweit:\nend script\n",
       "error: Script-Fehler; Script zu lang; Fehler 22 in Zeile 2\n", "%a=0\n"},
  };
  for (const Case& c : cases) {
    const testing::VeroxRun run = Verox({Script(root, c.script)});
    EXPECT_EQ(run.status, 1) << run.err;
    // The variables come from the state file, which reads back after the error.
    EXPECT_EQ(run.out, std::string(c.error) + c.variables);
  }
}

}  // namespace
}  // namespace verox
