#include "companions/login.h"

#include <gtest/gtest.h>

#include "companions/companions.h"
#include "platform/machine.h"
#include "settings/accounts.h"
#include "settings/login_exchange.h"
#include "support/temp_root.h"
#include "support/text_screen.h"

namespace verox {
namespace {

const std::string kEsc = "\x1B";

// Stands for four seconds without typing.
constexpr char kIdle = '\0';
constexpr int kIdleCycles = 4000;

// Types one key per machine cycle; once all are typed, the next wait ends the run.
class TypingHost : public Host {
 public:
  explicit TypingHost(std::string keys) : keys_(std::move(keys)) {}
  void Pump(Machine& machine) override {
    if (next_ == keys_.size()) throw ProgramEnd{2, "no more keys"};
    if (keys_[next_] == kIdle && ++idle_ < kIdleCycles) return;
    idle_ = 0;
    const char key = keys_[next_++];
    if (key != kIdle) machine.keyboard().PushCharacter(static_cast<uint8_t>(key));
  }

 private:
  std::string keys_;
  std::size_t next_ = 0;
  int idle_ = 0;
};

class LoginProgramTest : public ::testing::Test {
 protected:
  LoginProgramTest() {
    RegisterCompanions(machine.comspec());
    WriteAccount(machine.fs(), ReadAccountKeys(machine.fs()), 3, {"Eve", "s3cret pw"});
    machine.fs().WriteAll(kLoginResultFile, "-1\r\n");
  }

  // Runs the program on these keys: its exit code, or the host's end when it still waits.
  int Run(std::string keys) {
    TypingHost host(std::move(keys));
    machine.SetHost(&host);
    try {
      return machine.comspec().Run("C:\\VEROX\\login.exe  2");
    } catch (const ProgramEnd& end) {
      return end.status;
    }
  }

  std::string Result() const { return root.Read("C/VEROX/regis.sys"); }

  testing::TempRoot root{true};
  Machine machine{root.path(), Clock::Virtual()};
};

TEST_F(LoginProgramTest, FindsTheAccountOnlyWithItsOwnPassword) {
  // The guest in slot 1 has an empty password, Eve in slot 3 has one.
  const struct {
    const char *name, *password;
    int slot;
  } cases[] = {
      {"gast", "", 1},         {"gast", "x", 0},         {"gast", " ", 0},
      {"Eve", "", 0},          {"Eve", "s3cret", 0},     {"Eve", "s3cret pw", 3},
      {"eve", "s3cret pw", 0}, {"Eve", "s3cret pw ", 0}, {"leer", "", 0},
  };
  const AccountKeys keys = ReadAccountKeys(machine.fs());
  for (const auto& c : cases) {
    EXPECT_EQ(FindAccount(machine.fs(), keys, c.name, c.password).slot, c.slot)
        << c.name << " / '" << c.password << "'";
  }
}

// An account file that is empty, cut or garbage is named; no one logs in with what is
// left of it (an empty file once read as an empty name with an empty password).
TEST_F(LoginProgramTest, ADamagedAccountFileIsNamed) {
  const std::string guest = root.Read("C/VEROX/DATEN/SYSTEM/user1.us");
  // Empty, cut, an empty name with an empty password, garbage.
  const std::string damaged[] = {"", guest.substr(0, 3), std::string(2, '\0'),
                                 std::string("\x05\x01\x02\x03\x04\x05\x00", 7),
                                 std::string(300, '\xFF')};
  for (const std::string& bytes : damaged) {
    root.Write("C/VEROX/DATEN/SYSTEM/user1.us", bytes);
    EXPECT_EQ(FindAccount(machine.fs(), ReadAccountKeys(machine.fs()), "", "").slot, 0);
    EXPECT_EQ(FindAccount(machine.fs(), ReadAccountKeys(machine.fs()), "gast", "").damaged,
              std::vector<int>{1});
    EXPECT_EQ(Run(""), 2);
    const std::string named = "C:\\VEROX\\DATEN\\SYSTEM\\user1.us is damaged.";
    EXPECT_NE(testing::ScreenText(machine.video().text()).find(named), std::string::npos)
        << "before anyone types";
    EXPECT_EQ(Run("gast\r\r\r\r"), 2);
    EXPECT_NE(testing::ScreenText(machine.video().text()).find(named), std::string::npos)
        << "in place of a wrong password";
    EXPECT_EQ(Result(), "-1\r\n");
    EXPECT_EQ(Run("Eve\rs3cret pw\r"), 0) << "the others log in";
    EXPECT_EQ(Result(), " 3 \r\n");
    machine.fs().WriteAll(kLoginResultFile, "-1\r\n");
  }
}

TEST_F(LoginProgramTest, WritesTheUserNumberOfASuccessfulLogin) {
  const struct {
    std::string keys;
    std::string result;
  } cases[] = {
      {"gast\r\r", " 1 \r\n"},
      {"Eve\rs3cret pw\r", " 3 \r\n"},
      {"Ex\bve\rs3cret pwx\b\r", " 3 \r\n"},        // Backspace edits
      {"Eve\rwrong\rEve\rs3cret pw\r", " 3 \r\n"},  // a second try
  };
  for (const auto& c : cases) {
    machine.fs().WriteAll(kLoginResultFile, "-1\r\n");
    EXPECT_EQ(Run(c.keys), 0);
    EXPECT_EQ(Result(), c.result);
  }
}

TEST_F(LoginProgramTest, EscCtrlVAndWrongPasswordsLeaveNoOneLoggedIn) {
  const std::string ctrlV = "\x16";
  for (const std::string& keys : {kEsc, "Eve\r" + kEsc, std::string("Eve\rwrong\r"),
                                  std::string("Eve\r\r"), ctrlV, "Ev" + ctrlV, "gast\r" + ctrlV}) {
    machine.fs().WriteAll(kLoginResultFile, "-1\r\n");
    const bool ends = keys.ends_with(kEsc) || keys.ends_with(ctrlV);
    EXPECT_EQ(Run(keys), ends ? 0 : 2) << "the program ends by itself on Esc and Ctrl+V";
    // Esc leaves the file as the shell wrote it; Ctrl+V asks for the end of the program.
    EXPECT_EQ(Result(), keys.ends_with(ctrlV) ? "-1 \r\n 0 \r\n" : "-1\r\n") << keys;
  }
}

TEST_F(LoginProgramTest, FunctionKeysOfOtherTerminalsLeaveTheLoginForThem) {
  // The program runs for terminal 2: F2 is its own and does nothing.
  const struct {
    std::string typed;  // before the function key, in the buffer
    int function;
    int status;
    std::string result;
  } cases[] = {
      {"", 1, 0, "-1 \r\n 1 \r\n"},
      {"Eve", 3, 0, "-1 \r\n 3 \r\n"},
      {"Eve\rs3c", 4, 0, "-1 \r\n 4 \r\n"},
      {"", 2, 2, "-1\r\n"},
      {"", 5, 2, "-1\r\n"},
  };
  for (const auto& c : cases) {
    machine.fs().WriteAll(kLoginResultFile, "-1\r\n");
    for (const char key : c.typed) machine.keyboard().PushCharacter(static_cast<uint8_t>(key));
    machine.keyboard().PushExtended(scan::Function(c.function));
    EXPECT_EQ(Run(""), c.status) << "F" << c.function;
    EXPECT_EQ(Result(), c.result) << "F" << c.function;
    machine.keyboard().Clear();
  }
}

TEST_F(LoginProgramTest, TheDemonstrationLogsTheGuestInWithoutAsking) {
  EXPECT_EQ(Run(""), 2) << "the ordinary program waits for keys";
  machine.comspec().Register(kLoginProgram, GuestLoginProgram);
  EXPECT_EQ(Run(""), 0);
  EXPECT_EQ(Result(), " 1 \r\n");
  // A guest with a password of its own is asked for it.
  WriteAccount(machine.fs(), ReadAccountKeys(machine.fs()), 1, {"gast", "pw"});
  machine.fs().WriteAll(kLoginResultFile, "-1\r\n");
  EXPECT_EQ(Run(""), 2);
  EXPECT_EQ(Run("gast\rpw\r"), 0);
  EXPECT_EQ(Result(), " 1 \r\n");
}

TEST_F(LoginProgramTest, ShowsTheTerminalButNeverThePassword) {
  Run("Eve\rs3cret pw");
  const std::string screen = testing::ScreenText(machine.video().text());
  EXPECT_EQ(machine.video().mode(), VideoMode::Text80x25);
  EXPECT_NE(screen.find("Terminal 2"), std::string::npos);
  EXPECT_NE(screen.find("Eve"), std::string::npos);
  EXPECT_NE(screen.find("*********"), std::string::npos);
  EXPECT_EQ(screen.find("s3cret"), std::string::npos);
}

TEST_F(LoginProgramTest, TheGuestHintShowsOnlyWhileTheGuestsPasswordIsEmpty) {
  constexpr const char* kHint = "Guest account: \"gast\" with an empty password";
  const auto shown = [&] {
    Run("");
    return testing::ScreenText(machine.video().text()).find(kHint) != std::string::npos;
  };
  EXPECT_TRUE(shown()) << "the installed guest";
  const AccountKeys keys = ReadAccountKeys(machine.fs());
  for (const Account& guest : {Account{"gast", "pw"}, Account{"Gast", ""}, Account{"gast", " "}}) {
    WriteAccount(machine.fs(), keys, 1, guest);
    EXPECT_FALSE(shown()) << guest.name << " with \"" << guest.password << "\"";
  }
  WriteAccount(machine.fs(), keys, 7, {"gast", ""});
  EXPECT_TRUE(shown()) << "a guest without a password in another slot";
}

TEST_F(LoginProgramTest, EveryThirdFailedTryCostsThreeSecondsOfMachineTime) {
  const struct {
    std::string keys;
    float atLeast_s, below_s;
  } cases[] = {
      {"x\r\rx\r\rgast\r\r", 0, 1},
      // Keys typed during the pause are dropped.
      {"x\r\rx\r\rx\r\rgast" + std::string(1, kIdle) + "gast\r\r", 3, 5},
  };
  for (const auto& c : cases) {
    machine.fs().WriteAll(kLoginResultFile, "-1\r\n");
    const float start = machine.clock().Timer();
    EXPECT_EQ(Run(c.keys), 0);
    EXPECT_EQ(Result(), " 1 \r\n");
    EXPECT_GE(machine.clock().Timer() - start, c.atLeast_s);
    EXPECT_LT(machine.clock().Timer() - start, c.below_s);
  }
}

}  // namespace
}  // namespace verox
