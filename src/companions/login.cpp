#include "companions/login.h"

#include <optional>

#include "base/item_reader.h"
#include "base/number_text.h"
#include "base/rounding.h"
#include "base/runtime_error.h"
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

// "C:\VEROX\DATEN\SYSTEM\user1.us is damaged." (and how many more are).
std::string DamagedMessage(const std::vector<int>& damaged) {
  std::string message = "C:\\VEROX\\DATEN\\SYSTEM\\user" + std::to_string(damaged[0]) + ".us";
  if (damaged.size() == 1) return message + " is damaged.";
  return message + " and " + std::to_string(damaged.size() - 1) + " more are damaged.";
}

int Terminal(const std::vector<std::string>& args) {
  return args.empty() ? 1 : Nearest(NumberValue(args[0]));
}

}  // namespace

AccountSearch FindAccount(const DosFs& fs, const AccountKeys& keys, std::string_view name,
                          std::string_view password) {
  AccountSearch search;
  for (int slot = 1; slot <= kAccountSlots; ++slot) {
    // A missing slot file locks no one else out.
    if (!fs.Exists(AccountFile(slot))) continue;
    const AccountSlot read = ReadSlot(fs, keys, slot);
    if (read.state == SlotState::Damaged) search.damaged.push_back(slot);
    if (search.slot == 0 && read.state == SlotState::Account && read.account.name == name &&
        SamePassword(password, read.account.password)) {
      search.slot = slot;
    }
  }
  return search;
}

int GuestLoginProgram(Machine& machine, const std::vector<std::string>& args) {
  const AccountKeys keys = ReadAccountKeys(machine.fs());
  if (const int guest = FindAccount(machine.fs(), keys, kGuestName, "").slot; guest != 0) {
    machine.fs().WriteAll(kLoginResultFile, FileNumberText(static_cast<float>(guest)) + "\r\n");
    return 0;
  }
  return LoginProgram(machine, args);
}

int LoginProgram(Machine& machine, const std::vector<std::string>& args) {
  // Damaged or missing keys end the program before anyone types (the shell names them
  // first); a read that fails is tried again at the first try.
  const DosFs& fs = machine.fs();
  machine.video().SetMode(VideoMode::Text80x25);
  TextScreen& screen = machine.video().text();
  const int tty = Terminal(args);
  try {
    const AccountKeys keys = ReadAccountKeys(fs);
    const AccountSearch guest = FindAccount(fs, keys, kGuestName, "");
    DrawLoginBox(screen, tty, guest.slot != 0);
    // A damaged account file is named before anyone types.
    if (!guest.damaged.empty()) ShowLoginMessage(screen, DamagedMessage(guest.damaged));
  } catch (const RuntimeError& error) {
    if (error.number() == kErrReadPastEnd || error.number() == kErrFileNotFound) throw;
    DrawLoginBox(screen, tty, false);
  }
  for (int failed = 0;;) {
    const FieldEnd name = ReadField(machine, LoginField::Name, tty);
    if (!name.typed) return EndWithoutUser(machine, name);
    const FieldEnd password = ReadField(machine, LoginField::Password, tty);
    if (!password.typed) return EndWithoutUser(machine, password);
    std::string message;
    bool wrong = false;
    try {
      // A disk that failed a moment ago may read now: each try reads the files again.
      const AccountKeys keys = ReadAccountKeys(fs);
      const AccountSearch search = FindAccount(fs, keys, *name.typed, *password.typed);
      if (search.slot != 0) {
        fs.WriteAll(kLoginResultFile, FileNumberText(static_cast<float>(search.slot)) + "\r\n");
        return 0;
      }
      message = search.damaged.empty() ? std::string("Wrong user name or password.")
                                       : DamagedMessage(search.damaged);
      wrong = true;
      ++failed;
    } catch (const RuntimeError& error) {
      message = "The accounts cannot be used now (error " + std::to_string(error.number()) + ").";
    }
    ShowLoginField(screen, LoginField::Password, {});
    ShowLoginField(screen, LoginField::Name, {});
    if (wrong && failed % kTriesBeforePause == 0) {
      ShowLoginMessage(screen, "Wrong user name or password. Please wait ...");
      Pause(machine, kPauseSeconds);
    }
    ShowLoginMessage(screen, message);
  }
}

}  // namespace verox
