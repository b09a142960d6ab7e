/*
 * Maps a command name to its function and help text and runs it: FindTool looks the name up in the
 * Tools table, and RunTool answers a help request or calls main and turns exceptions into messages
 * and exit statuses.
 */
#include "app/tools.h"

#include <iostream>

#include "app/account_tool.h"
#include "app/arguments.h"
#include "app/help.h"
#include "app/install_tool.h"
#include "app/picture_tools.h"
#include "app/script_tool.h"

namespace verox {
namespace {

// Whether an option before any "--" asks for help.
bool AsksForHelp(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    // After -- the words are file names, so to-png -- --help OUT.png converts a file called
    // --help.
    if (arg == "--") return false;
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
}

}  // namespace

const std::vector<Tool>& Tools() {
  // Built on the first call and kept to the end, so the pointers from FindTool stay valid.
  static const std::vector<Tool> tools = {
      {"install", InstallTool, kInstallToolHelp},
      {"account", AccountTool, kAccountToolHelp},
      {"pg2", Pg2Tool, kPg2ToolHelp},
      {"bmp", BmpTool, kBmpToolHelp},
      {"script", ScriptTool, kScriptToolHelp},
  };
  return tools;
}

const Tool* FindTool(std::string_view name) {
  for (const Tool& tool : Tools()) {
    if (tool.name == name) return &tool;
  }
  return nullptr;
}

int RunTool(const Tool& tool, const std::vector<std::string>& args) {
  if (AsksForHelp(args)) {
    std::cout << tool.help;
    return 0;
  }
  try {
    // UsageError is caught ahead of std::exception, which would otherwise take it and lose the
    // usage and kUsageStatus.
    return tool.main(args);
  } catch (const UsageError& e) {
    std::cerr << "verox " << tool.name << ": " << e.what() << '\n' << UsageOf(tool.help);
    return kUsageStatus;
  } catch (const std::exception& e) {
    std::cerr << "verox " << tool.name << ": " << e.what() << '\n';
    return 1;
  }
}

}  // namespace verox
