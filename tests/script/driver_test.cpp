// Drivers: dload, dvar and dcall.

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "script/graphics_list.h"
#include "script/task_slots.h"
#include "script_fixture.h"

namespace verox {
namespace {

class Drivers : public testing::ScriptTest {
 protected:
  // Matches the end of the stored path, so no test file may have a name that ends in another
  // one's. 0 means that no task holds the file, which the tests also use to see that a driver has
  // ended.
  int SlotOf(const std::string& file) {
    for (int slot = 1; slot <= kTaskSlots; ++slot) {
      if (shell.state.tasks.taskFile[slot].ends_with(file)) return slot;
    }
    return 0;
  }
};

TEST_F(Drivers, ACallRunsTheSubWithTheParametersAndDrawsForTheCaller) {
  // Nothing stands before the end script, so the file does its work only when its sub is called.
  Write(
      "end script\nsub zeige\ndim text : string\ndim zahl : number\n"
      "print %text%, 10, 10, 0, -1\nend sub",
      "TREIBER.GSL");
  const int caller = Start(
      "create.window \"Aufrufer\", 300, 200\ndload \"C:\\VEROX\\SCRIPTS\\TREIBER.GSL\"\n"
      "dvar Hallo, Welt\ndvar 42\ndcall zeige\nhold:\ngoto hold\nend script");
  // One pass runs one statement of the caller, and the dcall is the fifth. The sub has to be
  // finished within that pass, since no further one follows.
  for (int k = 0; k < 5; ++k) RunScheduler(shell);
  const int driver = SlotOf("TREIBER.GSL");
  ASSERT_NE(driver, 0);
  EXPECT_EQ(StateOf(shell, driver), kTaskDriver);
  EXPECT_EQ(Var(driver, "text"), "hallo, welt");  // an unquoted X operand, lower case
  EXPECT_EQ(Var(driver, "zahl"), "42");
  // The driver's drawing went into the caller's graphics list.
  const auto records = ParseGraphicsList(ReadGraphicsList(shell, caller).value_or(""));
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 1u);
  EXPECT_EQ((*records)[0].text, "hallo, welt");
  // The parameters were used up.
  for (const std::string& line : ReadDriverParameters(shell)) EXPECT_TRUE(line.empty());
  EXPECT_EQ(State(caller).programCounter, 5);  // the dcall was the fifth statement
}

TEST_F(Drivers, EachDimOfADriverKeepsTheParameterOfItsPlace) {
  // Entries 1 to 10 hold the call's parameters; a dim takes the next entry as it is, so a
  // dim past the two given keeps the empty third.
  Write("end script\nsub werte\ndim a : number\ndim b : string\ndim c : number\nend sub",
        "WERTE.GSL");
  const HeadlessRun run =
      Run("dload \"C:\\VEROX\\SCRIPTS\\WERTE.GSL\"\ndvar 7\ndvar Wort\ndcall werte\nend script");
  EXPECT_EQ(run.end, HeadlessRun::End::Ended);
  const int driver = SlotOf("WERTE.GSL");
  ASSERT_NE(driver, 0);
  EXPECT_EQ(Var(driver, "a"), "7");
  EXPECT_EQ(Var(driver, "b"), "wort");
  // Not even the "0" that a dim normally gives a number: the empty entry is stored as it is.
  EXPECT_EQ(Var(driver, "c"), "");
}

TEST_F(Drivers, TwoDriversRunInSlotOrderAndOnlyTheFirstGetsTheParameters) {
  Write(
      "end script\nsub mal\ndim p : string\nopen \"C:\\VEROX\\DATEN\\ORDER.TXT\" #1\n"
      "fput #1, 1, \"a\"\nend sub",
      "ERSTER.GSL");
  // This sub copies the first byte of the file to the second place, so it depends on the other
  // driver having written before it. In slot order that gives a, its copy and b; in the opposite
  // order there would be no byte to copy.
  Write(
      "end script\nsub mal\ndim p : string\ndim s : string\n"
      "open \"C:\\VEROX\\DATEN\\ORDER.TXT\" #1\nfget #1, 1, %s%, 1\nfput #1, 2, %s%\n"
      "fput #1, 3, \"b\"\nend sub",
      "ZWEITER.GSL");
  const HeadlessRun run =
      Run("dload \"C:\\VEROX\\SCRIPTS\\ERSTER.GSL\"\ndload \"C:\\VEROX\\SCRIPTS\\ZWEITER.GSL\"\n"
          "dvar nur fuer den ersten\ndcall mal\nend script");
  EXPECT_EQ(run.end, HeadlessRun::End::Ended);
  EXPECT_EQ(root.Read("C/VEROX/DATEN/order.txt"), "aab");
  EXPECT_EQ(Var(SlotOf("ERSTER.GSL"), "p"), "nur fuer den ersten");
  // The first driver used the parameter up, so the second finds an empty entry and not a copy.
  EXPECT_EQ(Var(SlotOf("ZWEITER.GSL"), "p"), "");
}

TEST_F(Drivers, ADriverWithoutTheSubIsAnErrorOfTheCaller) {
  Write("end script\nsub anders\nend sub", "OHNE.GSL");
  const HeadlessRun run = Run("dload \"C:\\VEROX\\SCRIPTS\\OHNE.GSL\"\ndcall mal\nend script");
  EXPECT_EQ(run.end, HeadlessRun::End::Error);
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_EQ(run.messages[0].second,
            "Script-Fehler; Sub-Prozedur nicht gefunden; Fehler 14 in Zeile 2");
  EXPECT_EQ(StateOf(shell, SlotOf("OHNE.GSL")), kTaskDriver);
}

// The missing sub is an error only when no loaded driver has it. The driver without it comes first
// in slot order, so the search has to go on past it.
TEST_F(Drivers, ADriverWithoutTheSubLeavesTheCallToTheOthers) {
  Write("end script\nsub anders\nend sub", "OHNE.GSL");
  Write("end script\nsub mal\nopen \"C:\\VEROX\\DATEN\\MAL.TXT\" #1\nfput #1, 1, \"ja\"\nend sub",
        "MIT.GSL");
  const HeadlessRun run =
      Run("dload \"C:\\VEROX\\SCRIPTS\\OHNE.GSL\"\ndload \"C:\\VEROX\\SCRIPTS\\MIT.GSL\"\n"
          "dcall mal\nend script");
  EXPECT_EQ(run.end, HeadlessRun::End::Ended);
  EXPECT_TRUE(run.messages.empty());
  EXPECT_EQ(root.Read("C/VEROX/DATEN/mal.txt"), "ja");
}

TEST_F(Drivers, ADriverSubThatNeverEndsIsStoppedAndTheCallerGoesOn) {
  Write("end script\nsub ewig\nrunde:\ngoto runde\nend sub", "EWIG.GSL");
  // Keeps a slot occupied, so that caller and driver do not sit in the first ones.
  const int driver = LaunchTask(shell, Write("end script", "PLATZ.GSL"));  // slot 1 taken
  (void)driver;
  const HeadlessRun run = Run(
      "dim n : number\ndload \"C:\\VEROX\\SCRIPTS\\EWIG.GSL\"\ndcall ewig\n%n% = 1\nend script");
  EXPECT_EQ(run.end, HeadlessRun::End::Ended);
  EXPECT_EQ(Var(run.slot, "n"), "1");
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_EQ(run.messages[0].second, "Script-Fehler; Treiber-Sub endet nicht; Fehler 21 in Zeile 4");
  EXPECT_EQ(SlotOf("EWIG.GSL"), 0);
}

TEST_F(Drivers, EndScriptInADriverEndsTheDriverOnly) {
  Write("end script\nsub schluss\nend script\nend sub", "SCHLUSS.GSL");
  const HeadlessRun run =
      Run("dim n : number\ndload \"C:\\VEROX\\SCRIPTS\\SCHLUSS.GSL\"\ndcall schluss\n%n% = 1\n"
          "end script");
  EXPECT_EQ(run.end, HeadlessRun::End::Ended);
  // The assignment stands behind the dcall, so 1 shows that the caller went on after its driver
  // was gone.
  EXPECT_EQ(Var(run.slot, "n"), "1");
  EXPECT_EQ(SlotOf("SCHLUSS.GSL"), 0);
}

TEST_F(Drivers, ADriverCallingItselfIsNotRunAgainWhileItRuns) {
  // Its own call finds no other driver with the sub: an error of the driver, which ends;
  // its caller goes on.
  Write("end script\nsub tief\ndcall tief\nend sub", "SELBST.GSL");
  const HeadlessRun run = Run(
      "dim n : number\ndload \"C:\\VEROX\\SCRIPTS\\SELBST.GSL\"\ndcall tief\n%n% = 1\nend script");
  EXPECT_EQ(run.end, HeadlessRun::End::Ended);
  EXPECT_EQ(Var(run.slot, "n"), "1");
  // Exactly one message: the failed inner call is reported for the driver and does not come up a
  // second time as an error of the caller.
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_EQ(run.messages[0].second,
            "Script-Fehler; Sub-Prozedur nicht gefunden; Fehler 14 in Zeile 3");
  EXPECT_EQ(SlotOf("SELBST.GSL"), 0);
}

TEST_F(Drivers, OnlyAScriptBecomesADriver) {
  // A program is not refused: it starts as it would otherwise, in a DOS window, and no slot turns
  // into a driver.
  const HeadlessRun run = Run("dload \"C:\\VEROX\\PROGRAMS\\SCREENS.EXE\"\nend script");
  EXPECT_EQ(run.end, HeadlessRun::End::Ended);
  for (int slot = 1; slot <= kTaskSlots; ++slot) EXPECT_NE(StateOf(shell, slot), kTaskDriver);
  int dosWindows = 0;
  for (int w = 1; w <= kWindowSlots; ++w)
    dosWindows += shell.state.windows.kind[w] == kKindDosWindow;
  EXPECT_EQ(dosWindows, 1);
}

TEST_F(Drivers, DvarFillsTenLinesAndDropsTheEleventh) {
  std::string script;
  for (int k = 1; k <= 11; ++k) script += "dvar wert" + std::to_string(k) + "\n";
  // No dcall follows, so the lines are still filled when the script has ended.
  Run(script + "end script");
  const std::vector<std::string> lines = ReadDriverParameters(shell);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "wert1");
  // The extra line is dropped without moving the others up; otherwise wert11 would stand here.
  EXPECT_EQ(lines[9], "wert10");
}

}  // namespace
}  // namespace verox
