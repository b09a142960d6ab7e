#include "companions/login.h"

#include <optional>

#include "base/item_reader.h"
#include "base/number_text.h"
#include "base/rounding.h"
#include "companions/login_screen.h"
#include "core/shared_state.h"
#include "platform/machine.h"
#include "settings/account_record.h"
#include "settings/login_exchange.h"

namespace verox {
namespace {

constexpr char kCtrlV = keycode::Ctrl('V');  // ends the shell everywhere, so also here
constexpr int kTriesBeforePause = 3;
constexpr float kPauseSeconds = 3;
constexpr float kSecondsPerDay = 86400;

// How a field was left: Enter with what was typed, or the login left for something else.
struct FieldEnd {
  std::optional<std::string> typed = std::nullopt;  // Enter
  std::optional<int> request = std::nullopt;  // F1-F4: that terminal; Ctrl+V: kLoginEndsProgram
};

// The terminal of F1 to F4, when the key is one of them and names another terminal than
// this login's.
std::optional<int> OtherTerminalKey(std::string_view key, int tty) {
  for (int n = 1; n <= kTerminals; ++n) {
    if (n != tty && key == KeyText::Extended(scan::Function(n)).text()) return n;
  }
  return std::nullopt;
}

FieldEnd ReadField(Machine& machine, LoginField field, int tty) {
  TextScreen& screen = machine.video().text();
  std::string typed;
  ShowLoginField(screen, field, typed);
  for (;;) {
    const std::string key = machine.keyboard().ReadKey();
    if (key.empty()) {
      machine.Pump();
      continue;
    }
    if (const std::optional<int> terminal = OtherTerminalKey(key, tty))
      return {.request = terminal};
    if (key.size() != 1) continue;  // other extended keys do not type
    const char c = key[0];
    if (c == keycode::kEnter) return {.typed = typed};
    if (c == keycode::kEsc) return {};
    if (c == kCtrlV) return {.request = kLoginEndsProgram};
    if (c == keycode::kBackspace) {
      if (!typed.empty()) typed.pop_back();
    } else if (static_cast<uint8_t>(c) >= 32 && c != 127 && typed.size() < kMaxAccountText) {
      typed += c;
    }
    ShowLoginField(screen, field, typed);
  }
}

// No one logged in; a request is the second line of the login result.
int EndWithoutUser(Machine& machine, const FieldEnd& end) {
  if (end.request) {
    machine.fs().WriteAll(kLoginResultFile, FileNumberText(static_cast<float>(kNoUser)) + "\r\n" +
                                                FileNumberText(static_cast<float>(*end.request)) +
                                                "\r\n");
  }
  return 0;
}

// Machine time passes (the screen stays alive); keys typed meanwhile are dropped.
void Pause(Machine& machine, float seconds) {
  const float start = machine.clock().Timer();
  for (;;) {
    float waited = machine.clock().Timer() - start;
    if (waited < 0) waited += kSecondsPerDay;  // midnight
    if (waited >= seconds) break;
    machine.Pump();
  }
  machine.keyboard().Clear();
}

int Terminal(const std::vector<std::string>& args) {
  return args.empty() ? 1 : Nearest(NumberValue(args[0]));
}

}  // namespace

int FindAccount(const DosFs& fs, const AccountKeys& keys, std::string_view name,
                std::string_view password) {
  for (int slot = 1; slot <= kAccountSlots; ++slot) {
    // A missing slot file locks no one else out.
    if (!fs.Exists(AccountFile(slot))) continue;
    const std::optional<Account> account = ReadAccount(fs, keys, slot);
    if (account && account->name == name && SamePassword(password, account->password)) {
      return slot;
    }
  }
  return 0;
}

int GuestLoginProgram(Machine& machine, const std::vector<std::string>& args) {
  const AccountKeys keys = ReadAccountKeys(machine.fs());
  if (const int guest = FindAccount(machine.fs(), keys, kGuestName, ""); guest != 0) {
    machine.fs().WriteAll(kLoginResultFile, FileNumberText(static_cast<float>(guest)) + "\r\n");
    return 0;
  }
  return LoginProgram(machine, args);
}

int LoginProgram(Machine& machine, const std::vector<std::string>& args) {
  // Without its keys the program fails before anyone types.
  const AccountKeys keys = ReadAccountKeys(machine.fs());
  machine.video().SetMode(VideoMode::Text80x25);
  TextScreen& screen = machine.video().text();
  const int tty = Terminal(args);
  DrawLoginBox(screen, tty, FindAccount(machine.fs(), keys, kGuestName, "") != 0);
  for (int failed = 0;;) {
    const FieldEnd name = ReadField(machine, LoginField::Name, tty);
    if (!name.typed) return EndWithoutUser(machine, name);
    const FieldEnd password = ReadField(machine, LoginField::Password, tty);
    if (!password.typed) return EndWithoutUser(machine, password);
    if (const int user = FindAccount(machine.fs(), keys, *name.typed, *password.typed); user != 0) {
      machine.fs().WriteAll(kLoginResultFile, FileNumberText(static_cast<float>(user)) + "\r\n");
      return 0;
    }
    ShowLoginField(screen, LoginField::Password, {});
    ShowLoginField(screen, LoginField::Name, {});
    if (++failed % kTriesBeforePause == 0) {
      ShowLoginMessage(screen, "Wrong user name or password. Please wait ...");
      Pause(machine, kPauseSeconds);
    }
    ShowLoginMessage(screen, "Wrong user name or password.");
  }
}

}  // namespace verox
