#pragma once
// The login program, C:\VEROX\LOGIN.EXE TTY. It asks for a user name and a password in a
// box on the text screen and checks them against the ten account files. On success it
// writes the user's number to the login result file; Esc leaves that file as the shell
// wrote it (-1: no one logged in, the login given up); Ctrl+V and the F-key of another
// terminal add their request (settings/login_exchange.h). Every third failed try costs
// three seconds.

#include <string>
#include <string_view>
#include <vector>

namespace verox {

class DosFs;
class Machine;
struct AccountKeys;

// The slot of the account with this name and password (0 when there is none), and the
// slots whose account files are damaged: no one logs in with those, and the login says so
// in place of "Wrong user name or password.".
struct AccountSearch {
  int slot = 0;
  std::vector<int> damaged;
};
AccountSearch FindAccount(const DosFs& fs, const AccountKeys& keys, std::string_view name,
                          std::string_view password);

int LoginProgram(Machine& machine, const std::vector<std::string>& args);

// The login program of the demonstration desktop: the guest logs in without being asked
// while the guest account has an empty password; otherwise it asks as LoginProgram does.
int GuestLoginProgram(Machine& machine, const std::vector<std::string>& args);

}  // namespace verox
