#pragma once
// The commands of `verox` beside the shell (verox NAME ARGS...): each takes its own
// arguments and returns the exit status. A bad command line throws UsageError (status 2,
// the command's usage on the standard error), a failure std::runtime_error with a one-line
// reason (status 1); bad input never crashes.

#include <string>
#include <string_view>
#include <vector>

namespace verox {

using ToolMain = int (*)(const std::vector<std::string>& args);

struct Tool {
  std::string_view name;
  ToolMain main;
  // verox NAME --help: the usage lines first (the paragraph that verox --help shows too),
  // then what the options do.
  std::string_view help;
};

const std::vector<Tool>& Tools();
// The tool of this name, or null.
const Tool* FindTool(std::string_view name);

// Runs the tool with its arguments: its help for --help (or -h), the reasons of a
// failure on the standard error.
int RunTool(const Tool& tool, const std::vector<std::string>& args);

}  // namespace verox
