// open, fput, fget and filecopy, and the paths a script may name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/cp437.h"
#include "script_fixture.h"
#include "support/memory_limit.h"
#include "support/text_screen.h"

namespace verox {
namespace {

// The scripts work on files below a test root whose folder C is drive C:, so a test can prepare a
// file and look at it from the host side.
class Files : public testing::ScriptTest {
 protected:
  // Returns an empty text when the script reported nothing. A search for an error in it then
  // fails, so a missing error cannot pass unnoticed.
  std::string ErrorOf(const std::string& script) {
    const HeadlessRun run = Run(script);
    return run.messages.empty() ? "" : run.messages[0].second;
  }
};

// Positions count from 1: "abc" fills 1 to 3, and the second fput continues at 4. The variable
// keeps its capitals because only the literal inside the statement was lowered.
TEST_F(Files, FputAtOneCreatesTheFileWithExactlyTheData) {
  const HeadlessRun run =
      Run("dim t : string\n%t% = \"Gross, und\"\nopen \"C:\\VEROX\\DATEN\\NEU.TXT\" #1\n"
          "fput #1, 1, \"AbC\"\nfput #1, 4, %t%\nend script");
  EXPECT_EQ(run.end, HeadlessRun::End::Ended);
  // The name and a literal are taken from the lower-case statement.
  EXPECT_EQ(root.Read("C/VEROX/DATEN/neu.txt"), "abcGross, und");
}

TEST_F(Files, FgetReadsBytesFromAPosition) {
  root.Write("C/VEROX/DATEN/ABC.TXT", "ABCDE");
  const HeadlessRun run =
      Run("dim f : string\ndim b : string\ndim p : number\ndim rest : string\n"
          "%f% = \"C:\\VEROX\\DATEN\\ABC.TXT\"\nopen %f% #2\n%p% = 2\n"
          "fget #2, %p%, %b%, 3\nfget #2, 4, %rest%, 10\nend script");
  EXPECT_EQ(run.end, HeadlessRun::End::Ended);
  EXPECT_EQ(Var(run.slot, "b"), "BCD");
  EXPECT_EQ(Var(run.slot, "rest"), "DE");  // the file ends first
  // The last position single precision counts to is taken.
  const HeadlessRun last =
      Run("dim b : string\nopen \"C:\\VEROX\\DATEN\\ABC.TXT\" #2\n"
          "fget #2, 16777216, %b%, 3\nend script");
  // Reading behind the end of the file is no error and leaves an empty text.
  EXPECT_EQ(last.end, HeadlessRun::End::Ended);
  EXPECT_EQ(Var(last.slot, "b"), "");
  // At most the longest text a variable holds.
  root.Write("C/VEROX/DATEN/LANG.TXT", std::string(40000, 'L'));
  const HeadlessRun longest =
      Run("dim b : string\nopen \"C:\\VEROX\\DATEN\\LANG.TXT\" #2\n"
          "fget #2, 2, %b%, 32767\nend script");
  EXPECT_EQ(longest.end, HeadlessRun::End::Ended);
  EXPECT_EQ(Var(longest.slot, "b"), std::string(32767, 'L'));
}

TEST_F(Files, BytesWithCommasAndLineBreaksSurviveTheStateFile) {
  // The text goes from the file into a variable and from there into a second file, so a comma or
  // line break lost on either way would show.
  root.Write("C/VEROX/DATEN/ZEILEN.TXT", "eins,\r\nzwei\r\n");
  const HeadlessRun run =
      Run("dim z : string\nopen \"C:\\VEROX\\DATEN\\ZEILEN.TXT\" #3\nfget #3, 1, %z%, 100\n"
          "open \"C:\\VEROX\\DATEN\\KOPIE.TXT\" #1\nfput #1, 1, %z%\nend script");
  EXPECT_EQ(Var(run.slot, "z"), "eins,\r\nzwei\r\n");
  EXPECT_EQ(root.Read("C/VEROX/DATEN/kopie.txt"), "eins,\r\nzwei\r\n");
}

TEST_F(Files, MalformedAccessesAreScriptErrors) {
  struct Case {
    const char* lines;
    const char* message;
  };
  // Several rows sit right beside a limit: 32768 is one more than the longest text, 16777217 one
  // more than the last position, and position 0 lies before the first. Channels end at 3, so #4 is
  // treated like a missing parameter.
  const Case cases[] = {
      {"open C:\\A.TXT #1", "\" oder Text fehlt"},
      {"open \"C:\\A.TXT #1", "\" oder Text fehlt"},
      {"open \"C:\\A.TXT\" 1", "Parameter fehlt"},
      {"open \"C:\\A.TXT\" #4", "Parameter fehlt"},
      {"open %nichts% #1", "Variable nicht gefunden"},
      {"open \"C:\\A.TXT\" #1\nfput #1 1 \"x\"", "Parameter fehlt"},
      {"open \"C:\\A.TXT\" #1\nfput #1, 0, \"x\"", "Ungültige Startpostition in Datei"},
      {"open \"C:\\A.TXT\" #1\nfput #1, 99999999, \"x\"", "Ungültige Startpostition in Datei"},
      // Beyond 2^24 by the number as written, though single precision takes it for 2^24.
      {"open \"C:\\A.TXT\" #1\nfput #1, 16777217, \"x\"", "Ungültige Startpostition in Datei"},
      {"open \"C:\\A.TXT\" #1\nfget #1, 16777216.5, %t%, 1", "Ungültige Startpostition in Datei"},
      {"dim p : number\n%p% = 16777217\nopen \"C:\\A.TXT\" #1\nfget #1, %p%, %t%, 1",
       "Ungültige Startpostition in Datei"},
      {"open \"C:\\A.TXT\" #1\nfput #1, %t%, \"x\"", "Unverträgliche Datentypen"},
      {"open \"C:\\A.TXT\" #1\nfget #1, 1, %t%, %t%", "Unverträgliche Datentypen"},
      {"open \"C:\\A.TXT\" #1\nfget #1, 1, t, 2", "Variablenangabe fehlt"},
      {"open \"C:\\A.TXT\" #1\nfget #1, 1, %t%, 32768", "Wert außerhalb des Bereichs"},
      {"open \"C:\\A.TXT\" #1\nfget #1, 1, %t%, 40000", "Wert außerhalb des Bereichs"},
  };
  for (const Case& c : cases) {
    // The added dim shifts the line numbers, so only the message text is compared. It is converted
    // to code page 437 because of the umlauts.
    EXPECT_NE(ErrorOf(std::string("dim t : string\n") + c.lines + "\nend script")
                  .find(Utf8ToCp437(c.message)),
              std::string::npos)
        << c.lines;
  }
}

TEST_F(Files, PathsNeverLeaveTheDrives) {
  const std::filesystem::path outside = root.path() / "draussen.txt";
  for (const std::string& name : {std::string("..\\..\\draussen.txt"),
                                  std::string("C:\\..\\draussen.txt"), std::string("a|b.txt")}) {
    const std::string error =
        ErrorOf("open \"" + name + "\" #1\nfput #1, 1, \"boese\"\nend script");
    EXPECT_NE(error.find("Fehler 64 in Zeile 2"), std::string::npos) << name << ": " << error;
  }
  // The error text alone would not show whether something had been written before it, so the host
  // file is looked for too.
  EXPECT_FALSE(std::filesystem::exists(outside));
  // A host path is a path of drive C: like any other, and its folder is not there.
  const std::string host = (root.path() / "x.txt").string();
  EXPECT_NE(ErrorOf("open \"" + host + "\" #1\nfput #1, 1, \"boese\"\nend script")
                .find("Fehler 53 in Zeile 2"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(host));
  // A channel that was never bound names no file.
  EXPECT_NE(ErrorOf("dim t : string\nfget #2, 1, %t%, 1\nend script").find("Fehler 64"),
            std::string::npos);
}

// Copying differs from fput and fget: a failure does not end the task. It leaves only what the
// copy command printed, in COPY.TMP.
TEST_F(Files, FilecopyOfAMissingFileLeavesTheCopyMessageAndNoError) {
  root.Write("C/VEROX/DATEN/QUELLE.TXT", "Inhalt");
  const HeadlessRun run =
      Run("filecopy \"C:\\VEROX\\DATEN\\QUELLE.TXT\", \"C:\\VEROX\\DATEN\\ZIEL.TXT\"\n"
          "filecopy \"C:\\VEROX\\DATEN\\FEHLT.TXT\", \"C:\\VEROX\\DATEN\\ZIEL2.TXT\"\nend script");
  EXPECT_EQ(run.end, HeadlessRun::End::Ended);
  EXPECT_TRUE(run.messages.empty());
  EXPECT_EQ(root.Read("C/VEROX/DATEN/ZIEL.TXT"), "Inhalt");
  EXPECT_FALSE(std::filesystem::exists(root.C("VEROX/DATEN/ZIEL2.TXT")));
  EXPECT_FALSE(root.Read("C/VEROX/DATEN/TEMP/COPY.TMP").empty());
}

// The installed HALLO is a host program; a script that writes its own lines into it and
// runs it with DOS reaches no host command: the file it wrote is no program.
TEST_F(Files, AScriptCannotTurnAFileItWritesIntoAHostProgram) {
  const std::filesystem::path hallo = root.C("VEROX/PROGRAMS/HALLO");
  // Without the execute permission at the start, the HALLO round would not show that writing takes
  // it away.
  ASSERT_NE(std::filesystem::status(hallo).permissions() & std::filesystem::perms::owner_exec,
            std::filesystem::perms::none);
  const std::string witness = (root.path() / "witness").string();
  // HALLO covers a file that exists and is executable, NEU one that the script creates.
  for (const std::string program : {"HALLO", "NEU"}) {
    // The screen is shared by both rounds; without clearing it, the message of the first could
    // satisfy the check of the second.
    machine.video().text().Clear();
    // chr 10 supplies the line break that a literal cannot hold. The file becomes two lines, the
    // interpreter line and a touch of the witness file, which would exist if the host ever ran it.
    const HeadlessRun run =
        Run("dim z : string\ndim n : string\nchr %n%, 10\n%z% = \"#!/bin/sh\"\n"
            "merge %z%, %z%, %n%\nmerge %z%, %z%, \"touch " +
            witness +
            "\"\n"
            "merge %z%, %z%, %n%\n"
            "open \"C:\\VEROX\\PROGRAMS\\" +
            program +
            "\" #1\nfput #1, 1, %z%\n"
            "DOS \"C:\\VEROX\\PROGRAMS\\" +
            program + "\"\nend script");
    EXPECT_EQ(run.end, HeadlessRun::End::Ended) << program;
    const std::string dosPath = "C:\\VEROX\\PROGRAMS\\" + program;
    // Shows that the write itself succeeded; nine characters and the line break make ten.
    EXPECT_EQ(machine.fs().ReadAll(dosPath).substr(0, 10), "#!/bin/sh\n") << program;
    // 0111 covers the execute bits of owner, group and others.
    EXPECT_EQ(std::filesystem::status(machine.fs().HostPath(dosPath)).permissions() &
                  std::filesystem::perms(0111),
              std::filesystem::perms::none)
        << program;
    EXPECT_NE(
        testing::ScreenText(machine.video().text()).find("Befehl oder Dateiname nicht gefunden"),
        std::string::npos)
        << program;
  }
  EXPECT_FALSE(std::filesystem::exists(witness));
}

// The account files and their keys hold every password, only scrambled: a script neither
// reads, writes nor copies them.
TEST_F(Files, TheAccountFilesAreRefusedToScripts) {
  // Taken before the scripts run, so the end of the test can show that the refused writes changed
  // nothing.
  const std::string keys = root.Read("C/VEROX/DATEN/SYSTEM/KEYS.SYS");
  const std::string guest = root.Read("C/VEROX/DATEN/SYSTEM/user1.us");
  for (const std::string name : {"USER1.US", "user10.us", "KEYS.SYS"}) {
    const std::string file = "C:\\VEROX\\DATEN\\SYSTEM\\" + name;
    EXPECT_NE(ErrorOf("dim t : string\nopen \"" + file + "\" #1\nfget #1, 1, %t%, 100\nend script")
                  .find("Fehler 70 in Zeile 3"),
              std::string::npos)
        << name;
    EXPECT_NE(ErrorOf("open \"" + file + "\" #1\nfput #1, 1, \"x\"\nend script")
                  .find("Fehler 70 in Zeile 2"),
              std::string::npos)
        << name;
    // A refused copy does not end the script; the refusal stands only in the output of the copy
    // command.
    const HeadlessRun run =
        Run("filecopy \"" + file + "\", \"C:\\VEROX\\DATEN\\USER\\U0\\KOPIE\"\nend script");
    EXPECT_EQ(run.end, HeadlessRun::End::Ended) << name;
    EXPECT_FALSE(std::filesystem::exists(root.C("VEROX/DATEN/USER/U0/KOPIE"))) << name;
    EXPECT_NE(root.Read("C/VEROX/DATEN/TEMP/COPY.TMP").find("Zugriff verweigert"),
              std::string::npos)
        << root.Read("C/VEROX/DATEN/TEMP/COPY.TMP");
  }
  EXPECT_EQ(root.Read("C/VEROX/DATEN/SYSTEM/KEYS.SYS"), keys);
  EXPECT_EQ(root.Read("C/VEROX/DATEN/SYSTEM/user1.us"), guest);
}

// A few bytes of a file of 4 GiB: what fget needs does not grow with the file.
TEST_F(Files, FgetReadsOnlyTheBytesItAsksFor) {
  if (!testing::MemoryLimitWorks()) GTEST_SKIP() << "no memory limit under AddressSanitizer";
  const std::filesystem::path big = root.C("VEROX/DATEN/GROSS.DAT");
  root.Write("C/VEROX/DATEN/GROSS.DAT", "Anfang");
  std::filesystem::resize_file(big, std::uintmax_t{4} << 30);  // sparse: no disk is used
  // The stream counts from 0, so 16777215 is position 16777216 for the script, the highest start
  // allowed. Opening for reading as well keeps the file from being cut to nothing.
  std::fstream(big, std::ios::in | std::ios::out | std::ios::binary).seekp(16777215).write("XY", 2);
  // The limit of 256 MiB is a sixteenth of the file, so reading it whole would fail. The results 1
  // and 2 tell a script error from wrong data.
  const int status = testing::WithMemoryLimit(std::size_t{256} << 20, [&] {
    const HeadlessRun run =
        Run("dim a : string\ndim b : string\nopen \"C:\\VEROX\\DATEN\\GROSS.DAT\" #1\n"
            "fget #1, 1, %a%, 6\nfget #1, 16777216, %b%, 2\nend script");
    if (run.end != HeadlessRun::End::Ended) return 1;
    return Var(run.slot, "a") == "Anfang" && Var(run.slot, "b") == "XY" ? 0 : 2;
  });
  EXPECT_EQ(status, 0);
}

// Memory a statement cannot have ends its task with error 7; the shell goes on.
TEST_F(Files, MemoryAStatementCannotHaveIsError7) {
  if (!testing::MemoryLimitWorks()) GTEST_SKIP() << "no memory limit under AddressSanitizer";
  root.Write("C/VEROX/DATEN/GROSS.DAT", "");
  std::filesystem::resize_file(root.C("VEROX/DATEN/GROSS.DAT"), std::uintmax_t{48} << 20);
  // The file is three times the limit, 48 MiB against 16, and fput runs out even for a single
  // byte.
  const int status = testing::WithMemoryLimit(std::size_t{16} << 20, [&] {
    const std::string error =
        ErrorOf("open \"C:\\VEROX\\DATEN\\GROSS.DAT\" #1\nfput #1, 1, \"x\"\nend script");
    return error.find("Fehler 7 in Zeile 2") != std::string::npos ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
  // The size shows that the failed fput did not shorten the file.
  EXPECT_EQ(std::filesystem::file_size(root.C("VEROX/DATEN/GROSS.DAT")), std::uintmax_t{48} << 20);
}

TEST_F(Files, CommandsReachNoHostShell) {
  // Whatever a script writes, the command interpreter of the machine takes it apart; no
  // host shell ever runs a part of it.
  const std::filesystem::path witness = root.path() / "witness";
  // The forms cover a command separator, both kinds of command substitution, a plain command, and
  // a quote that closes the script's own literal early.
  for (const std::string& command :
       {"echo hallo; touch " + witness.string(), "echo $(touch " + witness.string() + ")",
        "echo `touch " + witness.string() + "`", "touch " + witness.string(),
        "\"; touch " + witness.string() + " \""}) {
    Run("dos \"" + command + "\"\nend script");
    Run("shell \"" + command + "\"\nend script");
    Run("filecopy \"a; touch " + witness.string() + "\", \"b\"\nend script");
  }
  EXPECT_FALSE(std::filesystem::exists(witness));
  // Also looks in the working directory of the test, where the file would land if the path lost
  // its folders on the way.
  EXPECT_FALSE(std::filesystem::exists("witness"));
}

}  // namespace
}  // namespace verox
