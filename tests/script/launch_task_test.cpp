// LaunchTask: scripts become tasks with their files; other names go to DOS windows.

#include <gtest/gtest.h>

#include <filesystem>

#include "base/rounding.h"
#include "script/state_codec.h"
#include "script_fixture.h"

namespace verox {
namespace {

class Launch : public testing::ScriptTest {
 protected:
  int LastWindow() { return Floor(shell.state.sys(sysLastWindow)); }
};

TEST_F(Launch, AScriptBecomesATaskWithItsFiles) {
  Write("dim a : number\n%a% = 1\nend script", "KLEIN.GSL");
  shell.state.currentTty = 3;
  const int slot = LaunchTask(shell, "c:\\verox\\scripts\\klein.gsl");
  ASSERT_EQ(slot, 1);
  EXPECT_EQ(shell.state.tasks.taskFile[1], "c:\\verox\\scripts\\klein.gsl");  // as given
  EXPECT_EQ(shell.state.tasks.taskState[1], "131");
  EXPECT_EQ(shell.state.sys(sysTaskCount), 1);
  EXPECT_EQ(shell.state.sys(sysLastWindow), 1);
  EXPECT_EQ(root.Read("C/VEROX/DATEN/TEMP/TASK1.TAS"),
            "dim a : number\r\n%a% = 1\r\nend script\r\n");
  EXPECT_EQ(root.Read("C/VEROX/DATEN/TEMP/SWAP1.SWP"), InitialStateText());
  EXPECT_EQ(root.Read("C/VEROX/DATEN/TEMP/GRAPH1.SWP"), "\r\n");
  EXPECT_EQ(LaunchTask(shell, "C:\\VEROX\\SCRIPTS\\KLEIN.GSL"), 2);
}

TEST_F(Launch, ANameWithAnOptionOrAnotherExtensionGoesToADosWindow) {
  for (const std::string& name : {std::string("C:\\VEROX\\SCRIPTS\\KLEIN.GSL -x"),
                                  std::string("C:\\VEROX\\PROGRAMS\\SCREENS.EXE")}) {
    EXPECT_EQ(LaunchTask(shell, name), 0);
    const int w = LastWindow();
    EXPECT_EQ(shell.state.windows.kind[w], kKindDosWindow);
    EXPECT_EQ(shell.state.windows.content[w], name);
    EXPECT_EQ(shell.state.currentWindow, w);
  }
  EXPECT_EQ(LaunchTask(shell, "New Link"), 0);
  EXPECT_EQ(shell.state.windows.content[LastWindow()],
            "You have to select a script or application first");
  EXPECT_EQ(shell.state.sys(sysTaskCount), 0);
}

TEST_F(Launch, AMissingOrEmptyScriptIsNotFoundAndLeavesNoFile) {
  EXPECT_EQ(LaunchTask(shell, "C:\\VEROX\\SCRIPTS\\FEHLT.GSL"), 0);
  EXPECT_EQ(shell.state.windows.content[LastWindow()], "Datei nicht gefunden");
  EXPECT_FALSE(std::filesystem::exists(root.C("VEROX/SCRIPTS/FEHLT.GSL")));
  root.Write("C/VEROX/SCRIPTS/LEER.GSL", "");
  EXPECT_EQ(LaunchTask(shell, "C:\\VEROX\\SCRIPTS\\LEER.GSL"), 0);
  EXPECT_EQ(shell.state.windows.content[LastWindow()], "Datei nicht gefunden");
  EXPECT_TRUE(std::filesystem::exists(root.C("VEROX/SCRIPTS/LEER.GSL")));  // the user's file
  EXPECT_EQ(shell.state.sys(sysTaskCount), 0);
}

TEST_F(Launch, ATwentyFirstScriptIsNotStarted) {
  const std::string script = Write("warte:\ngoto warte\nend script");
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(LaunchTask(shell, script), k);
  EXPECT_EQ(LaunchTask(shell, script), 0);
  EXPECT_EQ(shell.state.sys(sysTaskCount), 20);
  for (int w = 1; w <= kWindowSlots; ++w) EXPECT_EQ(shell.state.windows.kind[w], kKindFree);
}

TEST_F(Launch, AScriptStartsAnotherOne) {
  Write("dim b : number\n%b% = 2\nend script", "ZWEI.GSL");
  const HeadlessRun run = Run("shell \"C:\\VEROX\\SCRIPTS\\ZWEI.GSL\"\nend script");
  EXPECT_EQ(run.end, HeadlessRun::End::Ended);
  EXPECT_EQ(Var(2, "b"), "2");
}

}  // namespace
}  // namespace verox
