/*
 * Lays down an installation from the command line. InstallTool reads all the words and checks that
 * they fit together before it touches the folder, then makes the first account if one was named,
 * then hands the folder to InstallAndReport. Repaired files are named on the standard error, the
 * closing line goes to the standard output.
 */
#include "app/install_tool.h"

#include <iostream>
#include <optional>

#include "app/account_tool.h"
#include "app/arguments.h"
#include "app/options.h"
#include "install/accounts_install.h"
#include "install/install.h"

namespace verox {

const char* const kInstallToolHelp =
    "usage: verox install DIR [--user NAME [--password-file FILE]]\n"
    "                                        lay down a fresh installation in DIR (the\n"
    "                                        first account NAME in place of the guest)\n"
    "\n"
    "options:\n"
    "  --user NAME         the first account, in place of the guest \"gast\" (empty password)\n"
    "  --password-file FILE\n"
    "                      its password: the first line of FILE (default: the first line of\n"
    "                      the standard input, asked for twice on a terminal)\n"
    "  An installation left incomplete in DIR (by a full disk, say) is completed; the users'\n"
    "  files stay as they are. A folder whose name begins with \"-\" goes after \"--\".\n";

void InstallAndReport(const std::filesystem::path& root) {
  for (const std::string& file : InstallImage(root)) {
    std::cerr << "verox: repaired " << file << ", which was empty (a write that failed)\n";
  }
}

int InstallTool(const std::vector<std::string>& args) {
  std::optional<std::filesystem::path> dir;
  std::optional<std::string> user;
  std::optional<std::filesystem::path> passwordFile;
  for (Arguments line(args); line.Next();) {
    // The first operand is the folder; a second one such as "b" finds dir set, matches no option
    // and ends in Unexpected.
    if (!line.IsOption() && !dir) {
      dir = ExpandHome(line.word());
    } else if (line.word() == "--user") {
      user = line.Value();
    } else if (line.word() == "--password-file") {
      passwordFile = line.Value();
    } else {
      throw Unexpected(line);
    }
  }
  if (!dir) throw UsageError("install needs a folder");
  // Without --user no account is read, and the password file would go unused.
  if (passwordFile && !user) throw UsageError("--password-file needs --user NAME");
  // ReadNewAccount runs before InstallFirstAccount is entered, so a name or password that it
  // refuses throws while the folder is still untouched.
  if (user) InstallFirstAccount(*dir, ReadNewAccount(*user, passwordFile));
  InstallAndReport(*dir);
  std::cout << "installed into " << dir->string() << '\n';
  return 0;
}

}  // namespace verox
