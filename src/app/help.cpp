/*
 * Puts the help texts together from those of the tools. MainHelp takes the usage paragraph of each
 * entry of Tools() and indents it under the shell's own, so a new tool shows up there by itself.
 * HelpCommand prints that text or one tool's whole help, and answers a bad request on the standard
 * error with kUsageStatus.
 */
#include "app/help.h"

#include <iostream>

#include "app/options.h"
#include "app/tools.h"

namespace verox {
namespace {

// The columns of the usage lines: commands under "usage: ", descriptions from column 41.
constexpr std::string_view kUsagePrefix = "usage: ";
constexpr std::string_view kCommandIndent = "       ";

const char* const kShellUsage =
    "usage: verox [options]                  start the shell in a window\n"
    "       verox --headless [options]       no window: input scripts, screenshots\n"
    "       verox --demo [--theme N]         the demonstration desktop, the guest logged in\n";

const char* const kHelpUsage =
    "usage: verox help [COMMAND]             this text, or the help of one command (the same\n"
    "                                        as verox COMMAND --help)\n";

// A usage paragraph as a part of the usage lines of verox --help.
std::string AmongCommands(std::string_view usage) {
  // Prefix and indent are both seven characters wide, so the descriptions stay in their column.
  if (usage.starts_with(kUsagePrefix)) usage.remove_prefix(kUsagePrefix.size());
  return std::string(kCommandIndent) + std::string(usage);
}

}  // namespace

std::string_view UsageOf(std::string_view help) {
  const std::size_t end = help.find("\n\n");
  // The end + 1 keeps the newline of the last usage line: "a\n\nb" gives "a\n".
  return end == std::string_view::npos ? help : help.substr(0, end + 1);
}

std::string MainHelp() {
  std::string help = kShellUsage;
  for (const Tool& tool : Tools()) help += AmongCommands(UsageOf(tool.help));
  return help + AmongCommands(kHelpUsage) + kUsageOptions;
}

int HelpCommand(const std::vector<std::string>& args) {
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    std::cout << MainHelp();
    return 0;
  }
  // Two or more words give no tool either, so both mistakes share the message below.
  const Tool* tool = args.size() == 1 ? FindTool(args[0]) : nullptr;
  if (!tool) {
    std::string commands;
    for (const Tool& t : Tools()) commands += (commands.empty() ? "" : ", ") + std::string(t.name);
    std::cerr << "verox help: "
              << (args.size() == 1 ? "no command '" + args[0] + "'" : "one command at a time")
              << " (the commands: " << commands << ")\n"
              << kHelpUsage;
    return kUsageStatus;
  }
  std::cout << tool->help;
  return 0;
}

}  // namespace verox
