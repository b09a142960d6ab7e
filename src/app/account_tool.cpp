/*
 * Lists and adds user accounts, changes their passwords and replaces the account keys of an
 * installation, from the command line. The arguments become one Command and its root must hold a
 * folder C; then reset-keys branches off, while the other commands go on only with keys that
 * passed their check. Names and passwords typed as UTF-8 pass through LoginText into code page
 * 437, the form in which they are compared and handed on for writing. Prompts go to the standard
 * error, results to the standard output, and failures leave as exceptions.
 */
#include "app/account_tool.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "app/arguments.h"
#include "app/options.h"
#include "app/settings_file.h"
#include "install/accounts_install.h"
#include "platform/cp437.h"
#include "platform/dos_fs.h"
#include "settings/account_keys.h"
#include "settings/accounts.h"

namespace verox {

const char* const kAccountToolHelp =
    "usage: verox account list|add NAME|passwd NAME [--root DIR] [--password-file FILE]\n"
    "       verox account reset-keys [--root DIR] [--yes]\n"
    "                                        the user accounts (a password is the first\n"
    "                                        line of FILE or of the standard input)\n"
    "\n"
    "commands:\n"
    "  list                the ten account slots and the names in them\n"
    "  add NAME            a new account in the first free slot, with a desktop of its own\n"
    "  passwd NAME         a new password for the account NAME\n"
    "  reset-keys          new keys when KEYS.SYS is damaged: every account is gone but a\n"
    "                      fresh guest in a slot with a new folder; the users' files stay\n"
    "\n"
    "options:\n"
    "  --root DIR          the installation (default: the root of the configuration file,\n"
    "                      or the data folder)\n"
    "  --password-file FILE\n"
    "                      the password is the first line of FILE (default: the first line\n"
    "                      of the standard input, asked for twice on a terminal); never an\n"
    "                      argument, which other users of the host could read\n"
    "  --yes               reset-keys without asking first\n"
    "  A name that begins with \"-\" goes after \"--\".\n";

namespace {

struct Command {
  std::string verb;
  std::string name;
  std::filesystem::path root;
  // Unset means the password comes from the standard input.
  std::optional<std::filesystem::path> passwordFile;
  bool confirmed = false;  // --yes
};

bool TakesName(const Command& command) {
  return command.verb == "add" || command.verb == "passwd";
}

// The verb decides which options are taken, so it must come before them: "reset-keys --yes"
// parses, "--yes reset-keys" is refused. Only --root may stand on either side of the verb.
Command ParseCommand(const std::vector<std::string>& args) {
  Command command;
  std::optional<std::filesystem::path> root;
  bool named = false;
  for (Arguments line(args); line.Next();) {
    const std::string& arg = line.word();
    // The first plain word is the verb. A second one is a name for add and passwd alone, so "list
    // bob" ends in the last branch as unexpected.
    if (!line.IsOption() && command.verb.empty()) {
      if (arg != "list" && arg != "add" && arg != "passwd" && arg != "reset-keys") {
        throw UsageError("unknown account command '" + arg + "'");
      }
      command.verb = arg;
    } else if (!line.IsOption() && TakesName(command) && !named) {
      command.name = arg;
      // Kept apart from the name's text, so that an empty argument counts as a name given and is
      // not reported as missing.
      named = true;
    } else if (arg == "--root") {
      root = ExpandHome(line.Value());
    } else if (arg == "--password-file" && TakesName(command)) {
      command.passwordFile = line.Value();
    } else if (arg == "--yes" && command.verb == "reset-keys") {
      command.confirmed = line.Flag();
    } else {
      throw Unexpected(line);
    }
  }
  if (command.verb.empty()) {
    throw UsageError("account needs list, add NAME, passwd NAME or reset-keys");
  }
  if (TakesName(command) && !named) throw UsageError(command.verb + " needs a user name");
  // The configured root is looked up only without --root, and after the checks above, so a wrong
  // command line is reported first.
  command.root = root ? *root : ConfiguredRoot(std::cerr);
  return command;
}

// The first line, which may be empty (the guest's empty password); nothing when the
// input ends, or cannot be read, before it.
std::optional<std::string> FirstLine(std::istream& in) {
  std::string line;
  // getline fails only when it extracts nothing, so a last line without a line feed is still
  // taken.
  if (!std::getline(in, line)) return std::nullopt;
  // A file with CR LF line ends would otherwise leave a byte 13 on the password, which LoginText
  // refuses as a control character.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// A line typed on the terminal without showing it (nothing after Ctrl+D).
std::optional<std::string> AskHidden(const std::string& prompt) {
  // The prompt goes to the standard error, which keeps it out of redirected results, and is
  // flushed so that it shows before the read waits.
  std::cerr << prompt << std::flush;
  termios saved{};
  ::tcgetattr(STDIN_FILENO, &saved);
  termios quiet = saved;
  // Only the echo is switched off; line editing and Ctrl+D work as before. TCSAFLUSH also drops
  // what was typed ahead and not yet read, so stray keys do not get into the password.
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  const std::optional<std::string> line = FirstLine(std::cin);
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
  // The Enter key was not echoed either, so the line is ended here.
  std::cerr << '\n';
  return line;
}

// A missing password is an error, never an empty one: only an empty first line is that.
std::string ReadPassword(const std::string& name,
                         const std::optional<std::filesystem::path>& file) {
  if (file) {
    std::ifstream in(*file, std::ios::binary);
    // A file that does not open and one that ends before any line both give nothing, hence the one
    // message for all these cases.
    const std::optional<std::string> line = in ? FirstLine(in) : std::nullopt;
    if (!line) {
      throw std::runtime_error("no password in " + file->string() +
                               " (it is missing, unreadable, empty or not a file)");
    }
    return *line;
  }
  // Piped input is read once, with no prompt and no repeat.
  if (!::isatty(STDIN_FILENO)) {
    const std::optional<std::string> line = FirstLine(std::cin);
    if (!line) throw std::runtime_error("no password: the standard input ended before a line");
    return *line;
  }
  const std::optional<std::string> password = AskHidden("Password for " + name + ": ");
  if (!password) throw std::runtime_error("no password given");
  // The optionals themselves are compared: Ctrl+D at the repeat gives nothing, which differs from
  // any password, even an empty one.
  if (AskHidden("Repeat the password: ") != password)
    throw std::runtime_error("the passwords differ");
  return *password;
}

// The text in code page 437; what the login box cannot take is refused.
std::string LoginText(const std::string& utf8, const std::string& what) {
  const std::string text = Utf8ToCp437(utf8);
  // This relies on the conversion writing "?" for a character it cannot hold. A name "a?" keeps
  // its count of one and passes; "a€" goes from none to one and is refused.
  if (std::count(text.begin(), text.end(), '?') != std::count(utf8.begin(), utf8.end(), '?')) {
    throw std::runtime_error("the " + what + " has characters outside code page 437");
  }
  // The length is taken after the conversion, so an "ü" counts as one although it has two bytes in
  // UTF-8.
  if (text.size() > kMaxAccountText)
    throw std::runtime_error("the " + what + " is longer than 255 characters");
  for (const char c : text) {
    // Without the cast, bytes from 128 up, such as the umlauts, would be negative where char is
    // signed and be refused as below 32.
    if (static_cast<uint8_t>(c) < 32 || c == 127) {
      throw std::runtime_error("the " + what +
                               " has a control character, which the login cannot take");
    }
  }
  return text;
}

// The slot of the first account with this name, 0 when there is none.
int SlotOf(const DosFs& dos, const AccountKeys& keys, const std::string& name) {
  // Slots count from 1, which leaves 0 free to mean none. The names compared are in code page 437,
  // so callers convert theirs with LoginText first.
  for (int slot = 1; slot <= kAccountSlots; ++slot) {
    const std::optional<Account> account = ReadAccount(dos, keys, slot);
    if (account && account->name == name) return slot;
  }
  return 0;
}

void List(const DosFs& dos, const AccountKeys& keys) {
  for (int slot = 1; slot <= kAccountSlots; ++slot) {
    const AccountSlot read = ReadSlot(dos, keys, slot);
    // The space lines up slots 1 to 9 with slot 10.
    std::cout << (slot < 10 ? " " : "") << slot << "  "
              << (read.state == SlotState::Account ? Cp437ToUtf8(read.account.name)
                  : read.state == SlotState::Free  ? "(free)"
                                                   : "(damaged)")
              << '\n';
  }
}

void Add(const Command& command, const DosFs& dos, const AccountKeys& keys) {
  const Account account = ReadNewAccount(command.name, command.passwordFile);
  if (ReadsAsFreeSlot(account, keys)) throw std::runtime_error(std::string(kNameReadsAsFreeSlot));
  // Names must stay unique, because SlotOf stops at the first match and passwd would not reach a
  // second account of that name.
  if (const int slot = SlotOf(dos, keys, account.name); slot != 0) {
    throw std::runtime_error("slot " + std::to_string(slot) + " holds an account named " +
                             command.name);
  }
  const int slot = AddAccount(dos, keys, account);
  if (slot == 0) throw std::runtime_error("all ten account slots are taken");
  // The folder goes by the slot's number, known only once AddAccount has picked the slot.
  ProvideUserFolder(command.root, slot);
  std::cout << "account " << command.name << " created in slot " << slot << '\n';
}

void Passwd(const Command& command, const DosFs& dos, const AccountKeys& keys) {
  // The account is looked up before the password is asked for, so an unknown name fails without a
  // prompt.
  const int slot = SlotOf(dos, keys, LoginText(command.name, "user name"));
  if (slot == 0) throw std::runtime_error("no account named " + command.name);
  const std::string password =
      LoginText(ReadPassword(command.name, command.passwordFile), "password");
  WritePassword(dos, keys, slot, password);
  std::cout << "password of " << command.name << " changed\n";
}

// New keys for lost ones, once the user has said yes: every account is gone but a fresh
// guest, and the folders stay.
void ResetKeys(const Command& command) {
  if (!command.confirmed) {
    std::cerr << "New account keys for " << command.root.string()
              << ": every account is lost (none can be read without the old keys) but a fresh\n"
                 "guest 'gast' with an empty password; the users' folders and files stay.\n"
                 "Make new keys? [y/N] "
              << std::flush;
    const std::optional<std::string> answer = FirstLine(std::cin);
    // Only the first letter counts, so "yes" passes; an empty line or the end of the input means
    // no.
    if (!answer || (answer->substr(0, 1) != "y" && answer->substr(0, 1) != "Y")) {
      throw std::runtime_error("nothing was changed");
    }
  }
  // 0 means that no slot was left for a guest.
  const int guest = ResetAccountKeys(command.root);
  std::cout << "new account keys; ";
  if (guest != 0) {
    std::cout << "the guest gast (empty password) is in slot " << guest << ", folder U" << guest;
  } else {
    std::cout << "every slot has a user folder, so no guest was made";
  }
  std::cout << "; verox account add NAME makes the other accounts again (the first free slot "
               "and its folder)\n";
}

}  // namespace

// The name is checked before the password is read. An empty name is refused, an empty password is
// not.
Account ReadNewAccount(const std::string& name,
                       const std::optional<std::filesystem::path>& passwordFile) {
  if (name.empty()) throw std::runtime_error("the user name is empty");
  Account account{LoginText(name, "user name"), {}};
  account.password = LoginText(ReadPassword(name, passwordFile), "password");
  return account;
}

int AccountTool(const std::vector<std::string>& args) {
  const Command command = ParseCommand(args);
  if (!std::filesystem::is_directory(command.root / "C")) {
    throw std::runtime_error(command.root.string() + " holds no installation (verox install DIR)");
  }
  // This must come before the check of the keys, which would otherwise stop the one command that
  // replaces damaged ones.
  if (command.verb == "reset-keys") {
    ResetKeys(command);
    return 0;
  }
  const DosFs dos(command.root);
  if (const std::string problem = AccountKeysProblem(dos); !problem.empty()) {
    throw std::runtime_error("the account keys C:\\VEROX\\DATEN\\SYSTEM\\KEYS.SYS are damaged (" +
                             problem + "); " + ResetKeysCommand(command.root) +
                             " makes new keys and a fresh guest account");
  }
  const AccountKeys keys = ReadAccountKeys(dos);
  // ParseCommand lets no other verb through, so exactly one of these three runs.
  if (command.verb == "list") List(dos, keys);
  if (command.verb == "add") Add(command, dos, keys);
  if (command.verb == "passwd") Passwd(command, dos, keys);
  return 0;
}

}  // namespace verox
