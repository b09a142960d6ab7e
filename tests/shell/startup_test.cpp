#include "shell/startup.h"

#include <gtest/gtest.h>

#include "companions/companions.h"
#include "platform/machine.h"
#include "screen/windows.h"
#include "settings/login_exchange.h"
#include "shell/main_loop.h"
#include "support/shell_fixture.h"
#include "support/text_screen.h"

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

// Someone at the full-screen error box: frees the disk, notes what the box said and goes on.
class FreesTheDisk : public Host {
 public:
  void Pump(Machine& machine) override {
    if (machine.video().mode() != VideoMode::Text80x25 || machine.keyboard().KeyWaiting()) return;
    boxes.push_back(testing::ScreenText(machine.video().text()));
    machine.fs().SetFreeSpace('C', std::uint64_t{1} << 30);
    machine.keyboard().PushCharacter('\r');
  }
  bool HasUser() const override { return true; }
  std::vector<std::string> boxes;
};

// A full disk at the login ended the program; the box lets the user free it and go on.
TEST_F(StartUp, AFullDiskAtTheLoginShowsTheBoxAndTheLoginGoesOn) {
  StartShell(shell);
  FreesTheDisk user;
  machine.SetHost(&user);
  machine.fs().SetFreeSpace('C', 0);
  Relogin(shell);
  machine.SetHost(nullptr);
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_NE(user.boxes[0].find("Ein nichtdefinierter Fehler [3D] trat auf."), std::string::npos)
      << user.boxes[0];
  EXPECT_EQ(terminals, (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ(shell.state.userId, 1);
  EXPECT_EQ(machine.video().mode(), VideoMode::Vesa640x480x256);
}

// A saved desktop that does not read as one is named on the desktop and kept; the user
// starts on a clean desktop.
TEST_F(StartUp, ADamagedSavedDesktopIsNamedAndKept) {
  root.Write("C/VEROX/DATEN/SYSTEM/SAVEREC.SYS", "1\r\n");
  root.Write("C/VEROX/DATEN/SYSTEM/SAFERECV.DAT", "Unsinn\r\n\x01\x02");
  StartShell(shell);
  EXPECT_EQ(shell.state.userId, 1);
  const int w = shell.state.currentWindow;
  ASSERT_NE(w, 0);
  EXPECT_EQ(shell.state.windows.kind[w], kKindMessage);
  EXPECT_NE(shell.state.windows.content[w].find("SAFERECV.DAT;<=>is damaged"), std::string::npos)
      << shell.state.windows.content[w];
  EXPECT_EQ(root.Read("C/VEROX/DATEN/SYSTEM/SAFERECV.DAT"), "Unsinn\r\n\x01\x02");
  EXPECT_EQ(root.Read("C/VEROX/DATEN/SYSTEM/SAVEREC.SYS"), "0\r\n") << "not offered again";
}

}  // namespace
}  // namespace verox
