#pragma once
// The tool subcommands of `verox` (verox TOOL ARGS...): each takes its own arguments
// and returns the exit status. Bad input gives one clear line on stderr and a non-zero
// status, never a crash.

#include <string>
#include <string_view>
#include <vector>

namespace verox {

using ToolMain = int (*)(const std::vector<std::string>& args);

struct Tool {
  std::string_view name;
  ToolMain main;
  std::string_view usage;  // one or more lines for verox --help
};

const std::vector<Tool>& Tools();

}  // namespace verox
