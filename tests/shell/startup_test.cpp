#include "shell/startup.h"

#include <gtest/gtest.h>

#include "companions/companions.h"
#include "platform/machine.h"
#include "screen/windows.h"
#include "settings/login_exchange.h"
#include "shell/main_loop.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

// The whole start-up with a login program that logs the guest in at once and notes the
// terminal it was started for.
class StartUp : public testing::ShellTest {
 protected:
  StartUp() {
    machine.comspec().Register(kLoginProgram,
                               [this](Machine& m, const std::vector<std::string>& args) {
                                 terminals.push_back(args.empty() ? "" : args[0]);
                                 m.fs().WriteAll(kLoginResultFile, " 1 \r\n");
                                 return 0;
                               });
  }
  std::vector<std::string> terminals;
};

TEST_F(StartUp, ResetsTheTerminalsLogsInAndBringsTheDesktopUp) {
  root.Write("C/VEROX/DATEN/SYSTEM/task2.dat", " 4 ,c:\\verox\\daten\\user\\u4\\\r\n");
  StartShell(shell);
  EXPECT_EQ(terminals, std::vector<std::string>{"1"});
  for (int n = 1; n <= 4; ++n) {
    EXPECT_TRUE(root.Read("C/VEROX/DATEN/SYSTEM/task" + std::to_string(n) + ".dat")
                    .starts_with("-1,anmeld\r\n"));
  }
  std::string tenEmptyLines;
  for (int k = 0; k < 10; ++k) tenEmptyLines += "\r\n";
  EXPECT_EQ(root.Read("C/VEROX/DATEN/TEMP/DRIVER.TMP"), tenEmptyLines);
  EXPECT_EQ(shell.state.userId, 1);
  EXPECT_TRUE(shell.state.mouseReady);
  EXPECT_EQ(shell.state.sys(sysErrorTextMode), 0);
  EXPECT_EQ(shell.state.sys(sysCursorMode), 3);  // the shell's cursor, drawn at the first cycle
  EXPECT_EQ(Pixel(320, 100), 250);
}

TEST_F(StartUp, ALogOffLogsInAgainWithoutSettingUpTheMouseAndANewTerminalLogsInThere) {
  StartShell(shell);
  OpenWindow(shell, {.kind = kKindMessage, .x = 100, .y = 100, .width = 200, .height = 100});
  shell.state.sys(sysQuickstart) = 7;
  machine.mouse().HostMoveTo(100, 100);  // a reset of the driver would centre the pointer
  shell.state.sys(sysLogOff) = 1;
  RunCycle(shell);
  EXPECT_EQ(terminals, (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ(shell.state.windows.kind[1], kKindFree);
  EXPECT_EQ(shell.state.sys(sysLogOff), 0);
  EXPECT_NE(shell.state.sys(sysQuickstart), 7);  // the values come from the profile again
  EXPECT_EQ(machine.mouse().column(), 100);
  machine.keyboard().PushExtended(scan::kF1 + 2);  // F3
  for (int k = 0; k < 3; ++k) RunCycle(shell);
  EXPECT_EQ(shell.state.currentTty, 3);
  EXPECT_EQ(terminals.back(), "3");
}

}  // namespace
}  // namespace verox
