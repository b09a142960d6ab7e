#pragma once
// The help texts of `verox`: verox --help, verox help COMMAND, verox COMMAND --help. They
// are the one source of the manual page too, which is made from them at build time: a
// help text is paragraphs, the first the usage lines ("usage: verox ..."), the others
// under a heading line ("options:") with an item a line ("  --scale N   what it does").

#include <string>
#include <string_view>
#include <vector>

namespace verox {

// The exit status of a bad command line.
inline constexpr int kUsageStatus = 2;

// The usage lines of a help text: its first paragraph.
std::string_view UsageOf(std::string_view help);

// verox --help: the usage lines of the shell and of every command, then the settings,
// the options and the configuration file.
std::string MainHelp();

// verox help [COMMAND]: MainHelp, or the help of that command.
int HelpCommand(const std::vector<std::string>& args);

}  // namespace verox
