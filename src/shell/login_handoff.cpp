#include "shell/login_handoff.h"

#include <optional>
#include <span>

#include "base/number_text.h"
#include "base/rounding.h"
#include "base/sha256.h"
#include "companions/companions.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "settings/account_keys.h"
#include "settings/login_exchange.h"

namespace verox {
namespace {

constexpr std::string_view kLoginCommand = "C:\\VEROX\\login.exe ";

// The two lines are code page 437 ("\x81" is u-umlaut, "\x84" a-umlaut).
constexpr std::string_view kOtherUserLines[] = {
    "Bei einer Restaurierung m\x81ssen Sie sich mit dem selben Namen wie beim",
    "letzten Beenden anmelden.",
};
constexpr std::string_view kAlteredLines[] = {
    "Das Anmeldeprogramm C:\\VEROX\\LOGIN.EXE wurde ver\x84ndert.",
    "The login program C:\\VEROX\\LOGIN.EXE has been altered; VEROX QX stops.",
};

constexpr uint8_t kWhite = 15, kLightGrey = 7, kBlack = 0;

float FirstNumber(const DosFs& fs, std::string_view dosPath) {
  return fs.Open(dosPath, OpenMode::Input).ReadNumber();
}

// Text mode, the lines in white, the colour back to light grey, and the program ends; the
// host is told the lines, or `forHost`.
[[noreturn]] void EndWithLines(Shell& shell, std::span<const std::string_view> lines, int status,
                               const std::string& forHost = {}) {
  shell.machine.video().SetMode(VideoMode::Text80x25);
  TextScreen& screen = shell.machine.video().text();
  screen.Clear();
  screen.SetColour(kWhite, kBlack);
  std::string message;
  for (const std::string_view line : lines) {
    screen.Print(std::string(line) + "\r\n");
    message += (message.empty() ? "" : " ") + std::string(line);
  }
  screen.SetColour(kLightGrey, kBlack);
  throw ProgramEnd{status, forHost.empty() ? Cp437ToUtf8(message) : forHost};
}

// The login program's file must be the one the installation lays down: its digest is
// built into the shell, so changing the file and a checksum beside it does not pass.
void CheckLoginProgram(Shell& shell) {
  const DosFs& fs = shell.machine.fs();
  if (!fs.Exists(kLoginProgram) || Sha256Hex(fs.ReadAll(kLoginProgram)) != kLoginProgramDigest) {
    EndWithLines(shell, kAlteredLines, 1);
  }
}

// Without its keys no account can be read: the program ends, naming the file and the way
// out, before the login program could fail without a word.
void CheckAccountKeys(Shell& shell) {
  const DosFs& fs = shell.machine.fs();
  const std::string problem = AccountKeysProblem(fs);
  if (problem.empty()) return;
  const std::string command = "  " + ResetKeysCommand(fs.root());
  const std::string_view lines[] = {
      "Die Schl\x81sseldatei C:\\VEROX\\DATEN\\SYSTEM\\KEYS.SYS ist besch\x84"
      "digt:",
      "niemand kann sich anmelden.",
      "The account keys C:\\VEROX\\DATEN\\SYSTEM\\KEYS.SYS are damaged: no one can log in.",
      "New keys and a fresh guest account, the users' folders and files kept:",
      command,
  };
  EndWithLines(shell, lines, 1,
               "C:\\VEROX\\DATEN\\SYSTEM\\KEYS.SYS is damaged (" + problem +
                   "), so no one can log in; " + ResetKeysCommand(fs.root()) +
                   " makes new keys and a fresh guest account and keeps the users' folders");
}

bool LoginSwitchOn(const DosFs& fs) {
  std::string head = fs.Open(kLoginSwitchFile, OpenMode::ReadBinary).Get(1, 5);
  head.resize(5, '\0');  // a short file reads as zero bytes
  return head[0] == head[2];
}

}  // namespace

int TakeRestoreFlag(Shell& shell) {
  const DosFs& fs = shell.machine.fs();
  // A system that never saved a desktop may have no flag file yet. The flag reads 0 before
  // what it held is taken: a number no flag holds is reported at one start, not at every one.
  const float flag = fs.Exists(kRestoreFlagFile) ? FirstNumber(fs, kRestoreFlagFile) : 0;
  fs.WriteAll(kRestoreFlagFile, "0\r\n");
  return Nearest(flag);
}

LoginEnd Login(Shell& shell, int restoreFlag) {
  SharedState& st = shell.state;
  const DosFs& fs = shell.machine.fs();
  if (!LoginSwitchOn(fs)) {
    fs.WriteAll(kLoginResultFile, "0\r\n");
    st.userId = 0;
  } else {
    // A login program that writes nothing counts as cancelled.
    fs.WriteAll(kLoginResultFile, "-1\r\n");
    CheckLoginProgram(shell);
    CheckAccountKeys(shell);
    const int status =
        shell.machine.comspec().Run(std::string(kLoginCommand) + NumberText(st.currentTty));
    DosFile result = fs.Open(kLoginResultFile, OpenMode::Input);
    st.userId = static_cast<int16_t>(Nearest(result.ReadNumber()));
    if (st.userId == kNoUser) {
      // A failed login program is reported to the host.
      if (status != 0) {
        shell.machine.video().SetMode(VideoMode::Text80x25);
        throw ProgramEnd{1,
                         "the login program failed (exit status " + std::to_string(status) + ")"};
      }
      const std::optional<int> request =
          result.AtEnd() ? std::nullopt : std::optional<int>(Nearest(result.ReadNumber()));
      if (request == kLoginEndsProgram) {
        shell.machine.video().SetMode(VideoMode::Text80x25);
        throw ProgramEnd{0, {}};
      }
      const bool terminal = request && *request >= 1 && *request <= kTerminals;
      return {.loggedIn = false, .terminal = terminal ? *request : 0};
    }
  }
  // A saved desktop that cannot be read belongs to no one: its restore reports it.
  if (restoreFlag == 1 && SceneUser(fs, 0).value_or(st.userId) != st.userId) {
    // The saved desktop is offered again at the next start.
    fs.WriteAll(kRestoreFlagFile, "1\r\n");
    EndWithLines(shell, kOtherUserLines, 0);
  }
  return {.loggedIn = true};
}

}  // namespace verox
