// dim, erase, the assignment and the built-in variables.

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "script_fixture.h"

namespace verox {
namespace {

class Variables : public testing::ScriptTest {
 protected:
  // Runs the script to its end and gives the text of the first message it raised. An empty result
  // means that no message came, so it can be compared with "" to show that a statement was
  // accepted.
  std::string ErrorOf(const std::string& script) {
    const HeadlessRun run = Run(script);
    return run.messages.empty() ? "" : run.messages[0].second;
  }
};

// Names ignore case: `Count`, `%COUNT%` and `%count%` are one variable, which Var finds in lower
// case. The copy from `%COUNT%` is overwritten further down, so here it shows just that number to
// number raises no error.
TEST_F(Variables, DeclaredNumbersStartAtZeroAndTakeAssignments) {
  const HeadlessRun run =
      Run("dim Count : number\ndim copy : number\ndim text : string\n"
          "%copy% = %COUNT%\n%count% = 12\n%text% = \"Hallo, Welt\"\n%copy% = 1 + 2\nend script");
  EXPECT_EQ(run.end, HeadlessRun::End::Ended);
  EXPECT_EQ(Var(run.slot, "count"), "12");
  EXPECT_EQ(Var(run.slot, "copy"), "1 + 2");  // stored as written, not computed
  EXPECT_EQ(Var(run.slot, "text"), "Hallo, Welt");
}

// An opening quote without a closing one gives an empty text and no error, the same result as
// `""`.
TEST_F(Variables, TextAssignmentsTakeTheTextBetweenTheQuotes) {
  const HeadlessRun run =
      Run("dim a : string\ndim b : string\ndim c : string\n%a% = \"Gross und Klein\"\n"
          "%b% = \"offen\n%c% = \"\"\nend script");
  EXPECT_EQ(Var(run.slot, "a"), "Gross und Klein");
  EXPECT_EQ(Var(run.slot, "b"), "");
  EXPECT_EQ(Var(run.slot, "c"), "");
}

// The value is stored before the types are compared. The run therefore ends in an error while the
// number variable already holds "Wort", and Var can still read it from the slot after the end.
TEST_F(Variables, CopyingBetweenTypesStoresThenFails) {
  const HeadlessRun run =
      Run("dim n : number\ndim t : string\n%t% = \"Wort\"\n%n% = %t%\nend script");
  EXPECT_EQ(run.end, HeadlessRun::End::Error);
  EXPECT_EQ(Var(run.slot, "n"), "Wort");
  EXPECT_NE(run.messages[0].second.find("Ungleiche Datentypen"), std::string::npos);
}

TEST_F(Variables, DeclarationErrors) {
  struct Case {
    const char* script;
    const char* message;
  };
  // The built-in names count as taken, and `a` and `A` clash although their types differ. A
  // missing colon, an unknown type and a missing closing percent sign all give the same message.
  // Quoted text for an undeclared name is an error, unlike the plain value tried after the loop.
  const Case cases[] = {
      {"dim mousex : number\nend script", "Variablenname bereits vergeben"},
      {"dim a : number\ndim A : string\nend script", "Variablenname bereits vergeben"},
      {"dim a number\nend script", "Parameter fehlt"},
      {"dim a : zahl\nend script", "Parameter fehlt"},
      {"dim a : number\n%a% = \"Text\"\nend script", "Unverträgliche Datentypen"},
      {"%a% = \"Text\"\nend script", "Variable nicht gefunden"},
      {"%a = 5\nend script", "Parameter fehlt"},
  };
  for (const Case& c : cases) {
    // Messages are in code page 437 while these literals are UTF-8. The "ä" in "Unverträgliche" is
    // one byte there and two here, so a search without the conversion would not find it.
    EXPECT_NE(ErrorOf(c.script).find(Utf8ToCp437(c.message)), std::string::npos) << c.script;
  }
  // A plain value for a variable that does not exist goes nowhere, without an error.
  EXPECT_EQ(Run("%nirgends% = 5\nend script").end, HeadlessRun::End::Ended);
}

TEST_F(Variables, SixteenEntriesThenNothingIsDeclared) {
  std::string script;
  for (int k = 1; k <= 17; ++k) script += "dim v" + std::to_string(k) + " : number\n";
  const HeadlessRun run = Run(script + "end script");
  EXPECT_EQ(run.end, HeadlessRun::End::Ended);
  EXPECT_EQ(Var(run.slot, "v16"), "0");
  EXPECT_EQ(Var(run.slot, "v17"), "<none>");
}

TEST_F(Variables, EraseFreesTheEntryForTheNextDeclaration) {
  const HeadlessRun run = Run("dim a : number\n%a% = 3\nerase %a%\ndim b : string\nend script");
  EXPECT_EQ(Var(run.slot, "a"), "<none>");
  // Entries count from 1, and `b` takes over the one `a` had. The stored name carries the type as
  // its first character, "$" for string and "%" for number.
  EXPECT_EQ(State(run.slot).variables[1].name, "$b");
  // The old 3 is gone, and a string starts at "0" just as a number does.
  EXPECT_EQ(State(run.slot).variables[1].value, "0");
  // The name is free too: declared again, of the other type.
  const HeadlessRun again =
      Run("dim z : string\n%z% = \"nur kurz\"\nerase %z%\n%z% = 5\ndim z : number\nend script");
  EXPECT_EQ(again.end, HeadlessRun::End::Ended);
  // The entry was "$z" before the erase; the second declaration makes it a number under the same
  // name.
  EXPECT_EQ(State(again.slot).variables[1].name, "%z");
  EXPECT_EQ(Var(again.slot, "z"), "0") << "the assignment to the erased name stored nothing";
}

TEST_F(Variables, EraseOfNoVariableIsAnError) {
  EXPECT_NE(ErrorOf("erase %nix%\nend script").find("Fehler 1 in Zeile 1"), std::string::npos);
  // Script lines count from 1: the declaration is 1, the erase 2, and the sum that uses the erased
  // name is 3. It gives the same error number as erasing an unknown name, whereas an erase without
  // an operand gives 10.
  EXPECT_NE(
      ErrorOf("dim a : number\nerase %a%\n+ %a%, 1, 2\nend script").find("Fehler 1 in Zeile 3"),
      std::string::npos);
  EXPECT_NE(ErrorOf("erase\nend script").find("Fehler 10 in Zeile 1"), std::string::npos);
  EXPECT_EQ(ErrorOf("erase %mousex%\nend script"), "") << "a built-in is left as it is";
}

// Each built-in is copied into a declared variable, because Var is used to read those. The
// declared types must fit: a mismatch would end the run in an error, which the check for Ended
// would show.
TEST_F(Variables, BuiltInsReportTheShell) {
  shell.state.mouseX = 123;
  shell.state.mouseY = 45;
  const HeadlessRun run =
      Run("dim mx : number\ndim ver : string\ndim slot : number\ndim day : string\n"
          "dim drive : string\ndim p : number\ndim u : number\ndim hour : string\n"
          "%mx% = %MouseX%\n%ver% = %veroxver%\n%slot% = %scriptnumber%\n%day% = %date%\n"
          "%drive% = %lastdrive%\n%p% = %pi%\n%u% = %user%\n%hour% = %time%\nend script");
  EXPECT_EQ(run.end, HeadlessRun::End::Ended) << run.messages.size();
  EXPECT_EQ(Var(run.slot, "mx"), "123");
  EXPECT_EQ(Var(run.slot, "ver"), "QX1.01");
  EXPECT_EQ(Var(run.slot, "slot"), "1");
  EXPECT_EQ(Var(run.slot, "day"), "14.06.1996");  // the virtual clock's day
  EXPECT_EQ(Var(run.slot, "drive"), "C");
  EXPECT_EQ(Var(run.slot, "p"), "3.141592654");
  EXPECT_EQ(Var(run.slot, "u"), "0");
  // Just the hour is compared, so the minutes the clock shows at that step do not matter.
  EXPECT_EQ(Var(run.slot, "hour").substr(0, 3), "12:");
}

// Start leaves the task unfinished, so the key can change between steps. Each RunScheduler call
// carries out one statement: the first call declares `k`, the second copies "x", and the third
// copies again after lastKey was cleared.
TEST_F(Variables, InkeyIsTheTasksLatestKey) {
  const int slot = Start("dim k : string\n%k% = %inkey%\n%k% = %inkey%\nend script");
  RunScheduler(shell);
  shell.state.lastKey = "x";
  RunScheduler(shell);
  EXPECT_EQ(Var(slot, "k"), "x");
  shell.state.lastKey.clear();
  RunScheduler(shell);
  EXPECT_EQ(Var(slot, "k"), "x");  // still visible in the steps after it arrived
}

}  // namespace
}  // namespace verox
