#include <gtest/gtest.h>

#include <optional>

#include "platform/machine.h"
#include "shell/per_cycle_events.h"
#include "support/error_number.h"
#include "support/shell_fixture.h"
#include "system/scene_file.h"

namespace verox {
namespace {

// A login on terminal 2 left without a user, with the other terminals' files as given.
class LeaveLoginTest : public testing::ShellTest {
 protected:
  LeaveLoginTest() {
    for (int n = 1; n <= kTerminals; ++n) SaveScene(shell, -n);
    shell.state.currentTty = 2;
  }

  // Terminal n gets the scene of a user.
  void GiveUser(int n, int user) {
    shell.state.userId = static_cast<int16_t>(user);
    shell.state.userFolder = UserFolder(user);
    SaveScene(shell, n);
  }

  std::string FirstLine(int n) const {
    const std::string text = root.Read("C/VEROX/DATEN/SYSTEM/task" + std::to_string(n) + ".dat");
    return text.substr(0, text.find('\r'));
  }

  // The terminal shown after LeaveLogin(n), and whether its desktop is to be shown; nothing
  // when the program ends.
  std::optional<std::pair<int, bool>> Leave(int n) {
    try {
      const bool desktop = LeaveLogin(shell, n);
      return std::pair{static_cast<int>(shell.state.currentTty), desktop};
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.status, 0);
      EXPECT_EQ(machine.video().mode(), VideoMode::Text80x25);
      return std::nullopt;
    }
  }
};

TEST_F(LeaveLoginTest, EscGoesBackToTheTerminalLeftWhileItHasAUserElseToTheFirstWithOne) {
  GiveUser(1, 1);
  GiveUser(3, 4);
  GiveUser(2, 5);  // a user who logged off here: the file still holds the desktop
  const struct {
    int ttyLeft;
    int shown;
  } cases[] = {{3, 3}, {1, 1}, {4, 1}, {0, 1}, {2, 1}};
  for (const auto& c : cases) {
    shell.state.currentTty = 2;
    shell.state.ttyLeft = static_cast<int16_t>(c.ttyLeft);
    SaveScene(shell, 2);
    EXPECT_EQ(Leave(0), (std::pair{c.shown, true})) << "left " << c.ttyLeft;
    EXPECT_EQ(shell.state.userId, c.shown == 3 ? 4 : 1);
    EXPECT_EQ(FirstLine(2), "-1,anmeld") << "no desktop of the user before stays in the file";
  }
}

TEST_F(LeaveLoginTest, EscWithNoUserOnAnyTerminalEndsTheProgram) {
  shell.state.ttyLeft = 1;
  EXPECT_EQ(Leave(0), std::nullopt);
  // A file that cannot be read holds no user either.
  root.Write("C/VEROX/DATEN/SYSTEM/task1.dat", "garbage\r\n");
  machine.fs().Delete("C:\\VEROX\\DATEN\\SYSTEM\\task3.dat");
  EXPECT_EQ(Leave(0), std::nullopt);
}

TEST_F(LeaveLoginTest, AFunctionKeyShowsThatTerminalsDesktopOrItsLogin) {
  GiveUser(4, 3);
  EXPECT_EQ(Leave(3), (std::pair{3, false})) << "terminal 3 has no user: its login";
  EXPECT_EQ(Leave(4), (std::pair{4, true}));
  EXPECT_EQ(shell.state.userId, 3);
  shell.state.currentTty = 1;
  EXPECT_EQ(Leave(1), (std::pair{1, false})) << "its own terminal: the login again";
}

TEST_F(LeaveLoginTest, ADamagedSceneLeavesThatTerminalWithoutAUserAndIsReported) {
  root.Write("C/VEROX/DATEN/SYSTEM/task3.dat", " 1 ,c:\\verox\\daten\\user\\u1\\\r\n");
  EXPECT_EQ(testing::ErrorNumberOf([&] { LeaveLogin(shell, 3); }), kErrReadPastEnd);
  EXPECT_EQ(shell.state.currentTty, 3);
  EXPECT_EQ(FirstLine(3), "-1,anmeld");
  EXPECT_EQ(shell.state.sys(sysErrorTextMode), 1);
}

}  // namespace
}  // namespace verox
