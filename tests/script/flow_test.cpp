// Program structure: statements found past comments and labels, if blocks, labels and
// goto, subs and call, do and loop, the end of a script.

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "screen/windows.h"
#include "script/state_codec.h"
#include "script_fixture.h"

namespace verox {
namespace {

class Flow : public testing::ScriptTest {
 protected:
  // Steps task 1 once per cycle and gives the line of each statement executed.
  std::vector<int> Lines(const std::string& script, int steps) {
    const int slot = Start(script);
    std::vector<int> lines;
    for (int n = 0; n < steps && !shell.state.tasks.taskFile[slot].empty(); ++n) {
      RunScheduler(shell);
      lines.push_back(State(slot).programCounter);
    }
    return lines;
  }
};

TEST_F(Flow, CommentsLabelsAndEmptyLinesCostNoStep) {
  EXPECT_EQ(Lines("# comment\n' another\n\nstart:\n   dim a : number   \nend script", 1),
            std::vector<int>{5});
}

TEST_F(Flow, ABranchNotTakenCostsAStepALine) {
  const std::string script =
      "dim a : number\n"
      "if %a% = 1 then\n"
      "%a% = 10\n"
      "%a% = 11\n"
      "%a% = 12\n"
      "end if\n"
      "%a% = 5\n"
      "end script";
  EXPECT_EQ(Lines(script, 8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Var(1, "a"), "5");
}

TEST_F(Flow, NestedBlocksInASkippedBranchKeepTheirCount) {
  // Each line that runs appends its mark to r (which starts as "0"). In the then part, which
  // is skipped, the inner else and end if act on their own block only: nothing of it runs,
  // not even the line after the inner end if.
  const HeadlessRun run =
      Run("dim a : number\ndim r : string\n"
          "if ( %a% = 1 ) then\n"
          "  if %a% = 0 then\n"
          "    merge %r%, %r%, \"1\"\n"
          "  else\n"
          "    merge %r%, %r%, \"2\"\n"
          "  end if\n"
          "  merge %r%, %r%, \"3\"\n"
          "else\n"
          "  if %a% <> 0 then\n"
          "    merge %r%, %r%, \"4\"\n"
          "  else\n"
          "    merge %r%, %r%, \"5\"\n"
          "  end if\n"
          "  merge %r%, %r%, \"6\"\n"
          "end if\n"
          "merge %r%, %r%, \"7\"\n"
          "end script");
  EXPECT_EQ(run.end, HeadlessRun::End::Ended);
  EXPECT_EQ(Var(run.slot, "r"), "0567");
  const TaskState state = State(run.slot);
  EXPECT_EQ(state.ifDepth, 0);
  EXPECT_EQ(state.ifCount, 0);
}

TEST_F(Flow, ConditionsCompareTextsAndNumbers) {
  struct Case {
    const char* condition;
    bool result;
  };
  const Case cases[] = {
      {"%t% = \"yes\"", true},   // letter case ignored
      {"%t% <> \"yes\"", true},  // letter case counting
      {"%t% != \"Yes\"", true},  // the literal is taken in lower case
      {"%t% = \"no\"", false},  {"%n% = 12", true},   {"%n% < 13", true}, {"%n% >= 12.5", false},
      {"%n% => 12", true},      {"%n% >< 12", false}, {"%c% = 65", true},  // the value " 65" of asc
      {"%n% = %m%", false},     {"%n% > %m%", true},  {"%n% 12", false},   // no operator
  };
  for (const Case& c : cases) {
    const HeadlessRun run =
        Run(std::string(
                "dim t : string\ndim n : number\ndim m : number\ndim c : number\ndim r : number\n"
                "%t% = \"Yes\"\n%n% = 12\n%m% = 3\nasc %c%, \"A\"\n") +
            "if " + c.condition + " then\n%r% = 1\nend if\nend script");
    EXPECT_EQ(Var(run.slot, "r"), c.result ? "1" : "0") << c.condition;
  }
}

TEST_F(Flow, MalformedConditionsAreScriptErrors) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"if %n% = 1", "Parameter fehlt"},  // no then
      {"if %n = 1 then", "Parameter fehlt"},
      {"if %t% = \"abc then", "\" oder Text fehlt"},
      {"if %x% = 1 then", "Variable nicht gefunden"},
      {"if %t% = 1 then", "Unverträgliche Datentypen"},
      {"if %n% = \"a\" then", "Unverträgliche Datentypen"},
      {"if %n% = %t% then", "Unverträgliche Datentypen"},
  };
  for (const Case& c : cases) {
    const HeadlessRun run =
        Run(std::string("dim n : number\ndim t : string\n") + c.line + "\nend if\nend script");
    ASSERT_EQ(run.messages.size(), 1u) << c.line;
    EXPECT_EQ(run.messages[0].second,
              "Script-Fehler; " + Utf8ToCp437(c.message) + "; Fehler" +
                  run.messages[0].second.substr(run.messages[0].second.rfind(';') + 8))
        << c.line;
    EXPECT_NE(run.messages[0].second.find("in Zeile 3"), std::string::npos) << c.line;
  }
}

TEST_F(Flow, GotoFindsALabelWrittenInCapitals) {
  const HeadlessRun run = Run("dim a : number\ngoto weiter\n%a% = 1\nWeiter:\n%a% = 2\nend script");
  EXPECT_EQ(run.end, HeadlessRun::End::Ended);
  EXPECT_EQ(Var(run.slot, "a"), "2");
}

TEST_F(Flow, CallContinuesAfterTheCallLine) {
  // The call stands on line 12; the line after it is 13. Each step leaves the number of
  // lines consumed: a call consumes up to the line before the sub's header.
  const std::string script =
      "dim a : number\ndim b : number\n\n\n\n\n\n\n\n\n\n"
      "call setze\n"
      "%b% = %a%\n"
      "end script\n"
      "sub setze\n"
      "%a% = 7\n"
      "end sub";
  const std::vector<int> lines = Lines(script, 6);
  EXPECT_EQ(lines, (std::vector<int>{1, 2, 14, 15, 16, 12}));
  RunScheduler(shell);
  EXPECT_EQ(State(1).programCounter, 13);
  EXPECT_EQ(Var(1, "b"), "7");
  EXPECT_TRUE(State(1).returnStack.empty());
}

TEST_F(Flow, DeepCallsAndMissingTargetsAreRefused) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"goto nirgends\nend script", "Sprungmarke nicht gefunden"},
      {"call nirgends\nend script", "Sub-Prozedur nicht gefunden"},
      {"call tief\nend script\nsub tief\ncall tief\nend sub", "Zu tief verschachtelt"},
      {"end button\nend script", "End key/End button ohne onkey/onbutton"},
      {"dim a : number", "Datei nicht abgeschlossen"},  // no end script
  };
  for (const Case& c : cases) {
    const HeadlessRun run = Run(c.script);
    EXPECT_EQ(run.end, HeadlessRun::End::Error) << c.script;
    ASSERT_FALSE(run.messages.empty()) << c.script;
    EXPECT_NE(run.messages[0].second.find(Utf8ToCp437(c.message)), std::string::npos)
        << run.messages[0].second;
  }
  // Five calls may be open at once, not six.
  const HeadlessRun six =
      Run("call a\nend script\nsub a\ncall b\nend sub\nsub b\ncall c\nend sub\n"
          "sub c\ncall d\nend sub\nsub d\ncall e\nend sub\nsub e\ncall f\nend sub\nsub f\nend sub");
  ASSERT_EQ(six.messages.size(), 1u);
  EXPECT_EQ(six.messages[0].second, "Script-Fehler; Zu tief verschachtelt; Fehler 17 in Zeile 16");
  EXPECT_EQ(Run("call a\nend script\nsub a\ncall b\nend sub\nsub b\ncall c\nend sub\n"
                "sub c\ncall d\nend sub\nsub d\ncall e\nend sub\nsub e\nend sub")
                .end,
            HeadlessRun::End::Ended);
}

TEST_F(Flow, DoRunsItsBodyAsOftenAsItSays) {
  const struct {
    const char* count;
    const char* runs;
  } cases[] = {
      {"%k%", "3"},  // k holds 3
      {"1", "1"},    // the first loop goes on below it
      {"7", "7"},    // a number as it is written
      {"-2", "2"},   // the sign removed
      {"2.6", "3"},  // rounded to the nearest whole
  };
  for (const auto& c : cases) {
    const HeadlessRun run = Run(std::string("dim n : number\ndim k : number\n%k% = 3\ndo ") +
                                c.count + "\n+ %n%, %n%, 1\nloop\nend script");
    EXPECT_EQ(run.end, HeadlessRun::End::Ended) << c.count;
    EXPECT_EQ(Var(run.slot, "n"), c.runs) << c.count;
  }
  const HeadlessRun endless =
      Run("dim n : number\ndo\n+ %n%, %n%, 1\nif %n% = 5 then\ngoto fertig\nend if\nloop\n"
          "fertig:\nend script");
  EXPECT_EQ(Var(endless.slot, "n"), "5");
}

TEST_F(Flow, LoopWithoutDoGoesBackToTheFirstLine) {
  EXPECT_EQ(Lines("dim a : number\nloop\nend script", 3), (std::vector<int>{1, 0, 1}));
}

TEST_F(Flow, EndScriptEndsTheTaskAfterItsStep) {
  // A task of priority 4 makes no step after end script, so the sub behind it never runs
  // into the end of the file.
  const int slot = Start("dim a : number\nend script\nsub s\n%a% = 1\nend sub");
  shell.state.tasks.taskState[slot][2] = '4';
  RunScheduler(shell);
  EXPECT_TRUE(shell.state.tasks.taskFile[slot].empty());
  EXPECT_EQ(Var(slot, "a"), "0");
  EXPECT_EQ(shell.state.sys(sysTaskEnded), 0);
  EXPECT_EQ(shell.state.sys(sysTaskCount), 0);
}

TEST_F(Flow, AChangedScriptIsReadInItsNewFormAtTheNextStep) {
  const int slot = Start("dim a : number\n%a% = 1\nend script");
  RunScheduler(shell);
  Write("dim a : number\n%a% = 2000000\nend script");
  RunScheduler(shell);
  EXPECT_EQ(Var(slot, "a"), "2000000");
}

TEST_F(Flow, IfBlocksLeftOpenEndWithErrorSeventeenAndEveryStateReadsBack) {
  struct Case {
    const char* what;
    const char* script;
    int open;          // blocks open when the task goes on at line `line`
    bool lastIsTaken;  // whether the innermost one runs its statements
    int line;
    int steps;  // until the error
  };
  const Case cases[] = {
      // Each round leaves its block open by the goto; the task goes on at the last round
      // the limit allows, with the state such rounds leave.
      {"rounds that leave their block",
       "dim a : number\nrunde:\nif %a% = 0 then\n  goto runde\nend if\nend script", kMaxOpenIfs - 1,
       true, 1, 3},
      // A block entered in a branch not taken counts too.
      {"a block in a branch not taken",
       "dim a : number\nif %a% = 1 then\nif %a% = 2 then\nend if\nend if\nend script", kMaxOpenIfs,
       false, 2, 1},
  };
  for (const Case& c : cases) {
    const int slot = Start(c.script);
    RunScheduler(shell);  // dim
    TaskState state = State(slot);
    state.ifDepth = state.ifCount = c.open;
    state.branchStack = std::string(c.open, '1');
    state.resultStack = std::string(c.open, '1');
    state.resultStack.back() = c.lastIsTaken ? '1' : '0';
    state.programCounter = c.line;
    WriteTaskState(shell, slot, state);
    for (int n = 0; n < c.steps; ++n) {
      ASSERT_FALSE(shell.state.tasks.taskFile[slot].empty()) << c.what << ", step " << n;
      RunScheduler(shell);
      EXPECT_TRUE(ReadTaskState(shell, slot)) << c.what << ", step " << n;
    }
    EXPECT_TRUE(shell.state.tasks.taskFile[slot].empty()) << c.what;
    const int w = static_cast<int>(shell.state.sys(sysLastWindow));
    ASSERT_EQ(shell.state.windows.kind[w], kKindMessage) << c.what;
    EXPECT_EQ(MessageText(shell, w), "Script-Fehler; Zu tief verschachtelt; Fehler 17 in Zeile 3")
        << c.what;
    EXPECT_EQ(State(slot).ifDepth, kMaxOpenIfs) << c.what;
    CloseWindow(shell, w);
  }
}

TEST_F(Flow, AStatementThatLeavesWhatTheStateCannotKeepIsErrorNineteenAndWritesNothing) {
  const std::string scripts[] = {
      "dim a : number\n%a% = 5\ndo -32768\nloop\nend script",  // a count beyond 16 bits
      "dim a : number\n%a% = 5\ndim " + std::string(kMaxTextLength, 'n') + " : number\nend script",
  };
  for (const std::string& script : scripts) {
    const HeadlessRun run = Run(script);
    EXPECT_EQ(run.end, HeadlessRun::End::Error) << script.substr(0, 40);
    ASSERT_EQ(run.messages.size(), 1u) << script.substr(0, 40);
    EXPECT_EQ(run.messages[0].second,
              Utf8ToCp437("Script-Fehler; Wert außerhalb des Bereichs; Fehler 19 in Zeile 3"));
    // The state file is the one the statement found.
    EXPECT_EQ(State(run.slot).programCounter, 2);
    EXPECT_EQ(Var(run.slot, "a"), "5");
  }
}

TEST_F(Flow, EachStepGoesOnFromWhatTheStateFileHolds) {
  // The step keeps what it wrote, but takes it only for a file that still holds it: a
  // change of the file between two steps, by the host or through the drives, the same
  // size or not, is what the next step goes on from.
  const int slot = Start("dim a : number\nrunde:\n+ %a%, %a%, 1\ngoto runde\nend script");
  for (int k = 0; k < 3; ++k) RunScheduler(shell);
  ASSERT_EQ(Var(slot, "a"), "1");
  const std::string file = "C/VEROX/DATEN/TEMP/SWAP" + std::to_string(slot) + ".SWP";
  // The state file with the value of a, whose text is `now`, changed to `value`.
  const auto withA = [&](const std::string& now, const std::string& value) {
    std::string text = root.Read(file);
    const std::size_t at = text.find("\r\n" + now + ",%a");
    EXPECT_NE(at, std::string::npos) << text;
    return text.replace(at + 2, now.size(), value);
  };
  root.Write(file, withA("1", "7"));  // by the host, the same size
  for (int k = 0; k < 2; ++k) RunScheduler(shell);
  EXPECT_EQ(Var(slot, "a"), "8");
  machine.fs().WriteAll(StateFilePath(slot), withA("8", "70"));  // through the drives
  for (int k = 0; k < 2; ++k) RunScheduler(shell);
  EXPECT_EQ(Var(slot, "a"), "71");
}

TEST_F(Flow, AGotoFindsTheLabelOfTheTaskCopyAsItIsNow) {
  const int slot = Start("dim a : number\ngoto weiter\nweiter:\n%a% = 1\nend script");
  for (int k = 0; k < 2; ++k) RunScheduler(shell);
  EXPECT_EQ(State(slot).programCounter, 3);
  // The copy made anew: the same label stands on another line.
  root.Write("C/VEROX/DATEN/TEMP/TASK" + std::to_string(slot) + ".TAS",
             "dim a : number\r\ngoto weiter\r\n\r\n\r\nweiter:\r\n%a% = 2\r\nend script\r\n");
  Write("dim a : number\ngoto weiter\n\n\nweiter:\n%a% = 2\nend script");
  TaskState state = State(slot);
  state.programCounter = 1;
  WriteTaskState(shell, slot, state);
  RunScheduler(shell);
  EXPECT_EQ(State(slot).programCounter, 5);
}

}  // namespace
}  // namespace verox
