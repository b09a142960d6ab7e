#include "shell/login_handoff.h"
#include "shell/profile.h"

#include <gtest/gtest.h>

#include <optional>

#include "companions/companions.h"
#include "platform/machine.h"
#include "settings/login_exchange.h"
#include "support/error_number.h"
#include "support/shell_fixture.h"
#include "support/text_screen.h"
#include "system/scene_file.h"

namespace verox {
namespace {

// The shell's side of the login, with a stand-in login program that notes what it saw
// and answers as told.
class LoginHandoff : public testing::ShellTest {
 protected:
  LoginHandoff() {
    machine.comspec().Register(
        kLoginProgram, [this](Machine& m, const std::vector<std::string>& args) {
          seen = Seen{args, m.fs().ReadAll(kLoginResultFile), m.fs().ReadAll(kRestoreFlagFile)};
          if (answer) m.fs().WriteAll(kLoginResultFile, *answer);
          return exitCode;
        });
    root.Write("C/VEROX/DATEN/SYSTEM/SAVEREC.SYS", "0\r\n");
  }

  // The ProgramEnd of a login that ends the program.
  std::optional<ProgramEnd> LoginEnds(int restoreFlag) {
    try {
      Login(shell, restoreFlag);
    } catch (const ProgramEnd& end) {
      return end;
    }
    return std::nullopt;
  }

  std::string Row(int row) const { return testing::TextRow(machine.video().text(), row); }

  // A whole saved desktop of `user`, as the quit dialog leaves it.
  void SaveDesktopOf(int user) {
    const int16_t own = shell.state.userId;
    shell.state.userId = static_cast<int16_t>(user);
    shell.state.userFolder = UserFolder(user);
    SaveScene(shell, 0);
    shell.state.userId = own;
  }

  struct Seen {
    std::vector<std::string> args;
    std::string result;
    std::string restoreFlag;
  };
  std::optional<Seen> seen;
  std::optional<std::string> answer;
  int exitCode = 0;
};

TEST_F(LoginHandoff, WithoutTheLoginSwitchUserZeroStartsWithoutTheProgram) {
  root.Write("C/VEROX/DATEN/SYSTEM/user.sys", "1 0\r\n");
  shell.state.userId = 5;
  Login(shell, 0);
  EXPECT_EQ(shell.state.userId, 0);
  EXPECT_EQ(root.Read("C/VEROX/regis.sys"), "0\r\n");
  EXPECT_FALSE(seen);
}

TEST_F(LoginHandoff, TheProgramGetsTheTerminalAndReportsTheUser) {
  root.Write("C/VEROX/DATEN/SYSTEM/SAVEREC.SYS", "1\r\n");
  root.Write("C/VEROX/DATEN/SYSTEM/SAFERECV.DAT", " 3 \r\n");
  answer = " 3 \r\n";
  shell.state.currentTty = 2;
  Login(shell, TakeRestoreFlag(shell));
  EXPECT_EQ(shell.state.userId, 3);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->args, std::vector<std::string>{"2"});
  EXPECT_EQ(seen->result, "-1\r\n");
  EXPECT_EQ(seen->restoreFlag, "0\r\n");
  EXPECT_EQ(UserFolder(shell.state.userId), "c:\\verox\\daten\\user\\u3\\");
}

TEST_F(LoginHandoff, ALoginWithoutAUserEndsTheProgramOnlyWhenItFailedOrAskedForTheEnd) {
  const struct {
    int code;
    std::optional<std::string> answer;  // nothing: the shell's -1 stays
    std::optional<int> endStatus;       // the program ends with it
    int terminal;                       // else: the terminal asked for
  } cases[] = {
      {1, std::nullopt, 1, 0},      // failed, the message says so
      {0, "-1 \r\n 0 \r\n", 0, 0},  // Ctrl+V
      {0, std::nullopt, std::nullopt, 0},
      {0, "-1 \r\n 3 \r\n", std::nullopt, 3},
      {0, "-1 \r\n 9 \r\n", std::nullopt, 0},  // no such terminal: given up
      {1, "-1 \r\n 3 \r\n", 1, 0},
  };
  for (const auto& c : cases) {
    exitCode = c.code;
    answer = c.answer;
    machine.video().SetMode(VideoMode::Vesa640x480x256);
    std::optional<LoginEnd> ended;
    const auto end = [&]() -> std::optional<ProgramEnd> {
      try {
        ended = Login(shell, 0);
      } catch (const ProgramEnd& e) {
        return e;
      }
      return std::nullopt;
    }();
    EXPECT_TRUE(seen);
    EXPECT_EQ(shell.state.userId, -1);
    if (c.endStatus) {
      ASSERT_TRUE(end) << c.code << " " << c.answer.value_or("");
      EXPECT_EQ(end->status, *c.endStatus);
      EXPECT_EQ(end->message.empty(), *c.endStatus == 0);
      EXPECT_EQ(machine.video().mode(), VideoMode::Text80x25);
    } else {
      ASSERT_TRUE(ended) << c.answer.value_or("");
      EXPECT_FALSE(ended->loggedIn);
      EXPECT_EQ(ended->terminal, c.terminal);
    }
  }
}

TEST_F(LoginHandoff, AnAlteredLoginProgramIsNotRun) {
  root.Write("C/VEROX/LOGIN.EXE", "MZ something else");
  const auto end = LoginEnds(0);
  ASSERT_TRUE(end);
  EXPECT_NE(end->status, 0);
  EXPECT_FALSE(seen);
  EXPECT_EQ(Row(1), "Das Anmeldeprogramm C:\\VEROX\\LOGIN.EXE wurde ver\x84ndert.");
}

TEST_F(LoginHandoff, ASavedDesktopOfAnotherUserEndsTheProgramAndStaysOffered) {
  SaveDesktopOf(2);
  answer = " 3 \r\n";
  const auto end = LoginEnds(1);
  ASSERT_TRUE(end);
  EXPECT_EQ(root.Read("C/VEROX/DATEN/SYSTEM/SAVEREC.SYS"), "1\r\n");
  EXPECT_EQ(Row(1), "Bei einer Restaurierung m\x81ssen Sie sich mit dem selben Namen wie beim");
  EXPECT_EQ(Row(2), "letzten Beenden anmelden.");
  EXPECT_EQ(machine.video().text().Cell(1, 1).attribute, 0x0F);
  EXPECT_EQ(machine.video().text().attribute(), 0x07);
}

// A saved desktop that does not read as one belongs to no one: the login goes on, and the
// restore reports it (ShellStart tests).
TEST_F(LoginHandoff, ADamagedSavedDesktopDoesNotStopTheLogin) {
  answer = " 3 \r\n";
  for (const std::string& damaged : {std::string(" 2 \r\n"), std::string("Unsinn\x01\xFF")}) {
    root.Write("C/VEROX/DATEN/SYSTEM/SAFERECV.DAT", damaged);
    EXPECT_FALSE(LoginEnds(1)) << damaged;
    EXPECT_EQ(shell.state.userId, 3);
    EXPECT_EQ(root.Read("C/VEROX/DATEN/SYSTEM/SAFERECV.DAT"), damaged) << "kept as it is";
  }
}

// Without the keys no one can log in: the start names the file and the way out at once,
// where the login program would fail without a word.
TEST_F(LoginHandoff, DamagedAccountKeysAreNamedWithTheWayOut) {
  const std::string keys = root.Read("C/VEROX/DATEN/SYSTEM/KEYS.SYS");
  for (const std::string& damaged :
       {keys.substr(0, keys.size() / 2), std::string("\x01\x02garbage"),
        std::string("1234567890\r\n")}) {
    root.Write("C/VEROX/DATEN/SYSTEM/KEYS.SYS", damaged);
    seen.reset();
    const auto end = LoginEnds(0);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->status, 1);
    EXPECT_NE(end->message.find("C:\\VEROX\\DATEN\\SYSTEM\\KEYS.SYS is damaged"), std::string::npos)
        << end->message;
    EXPECT_NE(end->message.find("verox account reset-keys --root " + root.path().string()),
              std::string::npos)
        << end->message;
    EXPECT_FALSE(seen) << "the login program is not run";
    EXPECT_EQ(Row(1),
              "Die Schl\x81sseldatei C:\\VEROX\\DATEN\\SYSTEM\\KEYS.SYS ist besch\x84"
              "digt:");
    EXPECT_EQ(root.Read("C/VEROX/DATEN/SYSTEM/KEYS.SYS"), damaged) << "never overwritten";
  }
}

TEST_F(LoginHandoff, TheRestoreFlagIsTakenOnce) {
  const struct {
    std::optional<std::string> file;
    int flag;
  } cases[] = {{"1\r\n", 1}, {" 0 \r\n", 0}, {std::nullopt, 0}};
  for (const auto& c : cases) {
    machine.fs().Delete(kRestoreFlagFile);
    if (c.file) root.Write("C/VEROX/DATEN/SYSTEM/SAVEREC.SYS", *c.file);
    EXPECT_EQ(TakeRestoreFlag(shell), c.flag);
    EXPECT_EQ(machine.fs().ReadAll(kRestoreFlagFile), "0\r\n");
  }
  // A number no flag holds is reported once; the flag reads 0 afterwards, so the next
  // start is not refused again.
  root.Write("C/VEROX/DATEN/SYSTEM/SAVEREC.SYS", "1E20\r\n");
  EXPECT_EQ(testing::ErrorNumberOf([&] { TakeRestoreFlag(shell); }), kErrOverflow);
  EXPECT_EQ(machine.fs().ReadAll(kRestoreFlagFile), "0\r\n");
  EXPECT_EQ(TakeRestoreFlag(shell), 0);
}

}  // namespace
}  // namespace verox
