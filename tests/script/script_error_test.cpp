// Script errors: their message windows, what closing them does, and damaged task files.

#include <gtest/gtest.h>

#include <filesystem>

#include "base/rounding.h"
#include "base/runtime_error.h"
#include "platform/cp437.h"
#include "screen/windows.h"
#include "script/script_error.h"
#include "script/task_slots.h"
#include "script_fixture.h"

namespace verox {
namespace {

class ScriptErrors : public testing::ScriptTest {
 protected:
  // Slots count from 1, so 0 can stand for no error window. With several open, the lowest slot is
  // returned.
  int ErrorWindow() {
    for (int w = 1; w <= kWindowSlots; ++w) {
      if (shell.state.windows.title[w] == "scriptfehler") return w;
    }
    return 0;
  }
  void Cycles(int n) {
    for (int k = 0; k < n; ++k) RunScheduler(shell);
  }
};

TEST_F(ScriptErrors, EveryCodeHasItsMessage) {
  // The index is the error code; the empty first entry keeps the texts in step with codes that
  // start at 1.
  const char* messages[] = {"",
                            "Variable nicht gefunden",
                            "Parameter fehlt",
                            "Knopfname bereits vergeben",
                            "Sprungmarke nicht gefunden",
                            "Variablenname bereits vergeben",
                            "\" oder Text fehlt",
                            "End Sub ohne Subanfang",
                            "Unverträgliche Datentypen",
                            "Ungleiche Datentypen",
                            "Variablenangabe fehlt",
                            "Division durch 0",
                            "Datei nicht abgeschlossen",
                            "Fehler in mathematischer Funktion",
                            "Sub-Prozedur nicht gefunden",
                            "Ungültige Startpostition in Datei",
                            "End key/End button ohne onkey/onbutton"};
  for (int code = 1; code <= 16; ++code) {
    EXPECT_EQ(ScriptErrorMessage(code), Utf8ToCp437(messages[code])) << code;
  }
  // Codes on either side of 1 to 16 give an empty text.
  EXPECT_EQ(ScriptErrorMessage(0), "");
  EXPECT_EQ(ScriptErrorMessage(64), "");
}

TEST_F(ScriptErrors, AJumpToNowhereOnLineSevenNamesItsLine) {
  const int slot = Start("dim a : number\n\n# comment\n\n\n%a% = 1\ngoto nirgends\nend script");
  Cycles(3);
  const int w = ErrorWindow();
  ASSERT_NE(w, 0);
  EXPECT_EQ(shell.state.windows.content[w],
            "         Script-Fehler;Sprungmarke nicht gefunden;Fehler 4 in Zeile 7");
  EXPECT_EQ(shell.state.windows.kind[w], kKindMessage);
  // refA keeps the slot of the failed task with its message.
  EXPECT_EQ(Floor(shell.state.windows.refA[w]), slot);
  EXPECT_EQ(shell.state.currentWindow, w);
  EXPECT_TRUE(shell.state.tasks.taskFile[slot].empty());  // the slot is free at once
  EXPECT_EQ(shell.state.sys(sysTaskCount), 0);
}

TEST_F(ScriptErrors, ClosingTheMessageClosesTheTasksScriptWindow) {
  const int slot = Start(
      "create.window \"Fenster\", 200, 100\nbox 1, 1, 50, 50, 4\n+ %nichts%, 1, 1\nend script");
  Cycles(3);
  // The slot is free by now, but the state file still names the task's window.
  const int script = State(slot).taskWindow;
  EXPECT_EQ(shell.state.windows.kind[script], kKindScriptWindow);  // it stays meanwhile
  const int w = ErrorWindow();
  ASSERT_NE(w, 0);
  CloseWindow(shell, w);
  for (int k = 1; k <= kWindowSlots; ++k) EXPECT_EQ(shell.state.windows.kind[k], kKindFree);
}

TEST_F(ScriptErrors, AnErrorMessageDoesNotSpeakForTheNextTaskInItsSlot) {
  const int first =
      Start("create.window \"Alt\", 200, 100\n+ %nichts%, 1, 1\nend script", "ALT.GSL");
  Cycles(2);
  const int error = ErrorWindow();
  ASSERT_NE(error, 0);
  // The slot is free; the next script takes it, and the old task's window goes.
  const int second = Start("dim a : number\nwarte:\ngoto warte\nend script", "NEU.GSL");
  // The freed slot is taken again, so the old message and the new task share a slot number;
  // closing the message must not end the new task.
  EXPECT_EQ(second, first);
  for (int w = 1; w <= kWindowSlots; ++w) EXPECT_NE(shell.state.windows.kind[w], kKindScriptWindow);
  CloseWindow(shell, error);
  EXPECT_EQ(StateOf(shell, second), kTaskActive);
}

TEST_F(ScriptErrors, DamagedTaskFilesEndTheirTaskAndTheShellGoesOn) {
  struct Case {
    const char* file;  // SWAP or GRAPH
    std::string bytes;
  };
  // Each case damages one of the two files of a task: its state (SWAP) or its graphics list
  // (GRAPH).
  const Case cases[] = {
      {"SWAP", "0,0,,0,\r\n0,0,,0,\r\n"},            // cut short
      {"SWAP", std::string(5000, '\xFE')},           // garbage
      {"SWAP", std::string(70000, 'x') + "\r\n"},    // an over-long line
      {"GRAPH", "B  1  1  2\r\n"},                   // a record cut short
      {"GRAPH", std::string("Q\x10\x7F") + "\r\n"},  // garbage
      {"GRAPH", std::string(40000, 'M') + "\r\n"},   // longer than a list is
  };
  for (const Case& c : cases) {
    const int good =
        Start("dim n : number\nrunde:\n+ %n%, %n%, 1\ngoto runde\nend script", "GUT.GSL");
    const int bad =
        Start("create.window \"W\", 200, 100\nrunde:\nbox 1, 1, 9, 9, 4\ngoto runde\nend script",
              "BAD.GSL");
    // Lets both tasks reach their loops before the damage is done.
    Cycles(3);
    root.Write(std::string("C/VEROX/DATEN/TEMP/") + c.file + std::to_string(bad) + ".SWP", c.bytes);
    // At one step a cycle, box and goto alternate, so three cycles include at least one box, which
    // needs the graphics list.
    Cycles(3);
    EXPECT_TRUE(shell.state.tasks.taskFile[bad].empty()) << c.file << " " << c.bytes.size();
    const int w = ErrorWindow();
    ASSERT_NE(w, 0) << c.file << " " << c.bytes.size();
    // The text searched for is plain ASCII and so needs no conversion to CP437.
    EXPECT_NE(shell.state.windows.content[w].find("Taskdatei besch"), std::string::npos);
    EXPECT_EQ(StateOf(shell, good), kTaskActive);
    const std::string counted = Var(good, "n");
    Cycles(2);
    EXPECT_NE(Var(good, "n"), counted);  // the other task goes on
    // Both the message and the good task go before the next case; ErrorWindow could otherwise find
    // the old message.
    CloseWindow(shell, w);
    SetTaskState(shell, good, 0);
  }
}

TEST_F(ScriptErrors, TaskFilesThatCannotBeReachedEndTheTask) {
  const int slot = Start("warte:\ngoto warte\nend script");
  Cycles(1);
  // The task already runs when the folder disappears, so the next cycle fails on the access to its
  // files.
  std::filesystem::remove_all(root.C("VEROX/DATEN/TEMP"));
  Cycles(1);
  EXPECT_TRUE(shell.state.tasks.taskFile[slot].empty());
  const int w = ErrorWindow();
  ASSERT_NE(w, 0);
  EXPECT_NE(shell.state.windows.content[w].find("Fehler 53"), std::string::npos);
  // Nor can a script start without them; no slot is taken.
  EXPECT_THROW(Start("end script"), RuntimeError);
  EXPECT_EQ(shell.state.sys(sysTaskCount), 0);
  EXPECT_TRUE(shell.state.tasks.taskFile[1].empty());
}

TEST_F(ScriptErrors, AWindowThatCannotReplayItsListLeavesTheErrorToItsTask) {
  const int slot = Start("create.window \"W\", 200, 100\nwarte:\ngoto warte\nend script");
  Cycles(2);
  root.Write("C/VEROX/DATEN/TEMP/GRAPH" + std::to_string(slot) + ".SWP", "Z\r\n");
  // The damaged list is met twice: the redraw passes over it, and the task's next cycle reports
  // it, even though this script draws nothing in its loop.
  ActivateWindow(shell, State(slot).taskWindow);  // draws nothing of the damaged list
  EXPECT_EQ(StateOf(shell, slot), kTaskActive);
  Cycles(1);
  EXPECT_TRUE(shell.state.tasks.taskFile[slot].empty());
  EXPECT_NE(ErrorWindow(), 0);
}

}  // namespace
}  // namespace verox
