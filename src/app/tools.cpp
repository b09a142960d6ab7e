#include "app/tools.h"

#include "app/account_tool.h"
#include "app/picture_tools.h"
#include "app/script_tool.h"

namespace verox {

const std::vector<Tool>& Tools() {
  static const std::vector<Tool> tools = {
      {"account", AccountTool,
       "       verox account list|add NAME|passwd NAME [--root DIR] [--password-file FILE]\n"
       "                                        the user accounts (a password is the first\n"
       "                                        line of FILE or of the standard input)\n"
       "       verox account reset-keys [--root DIR] [--yes]\n"
       "                                        new keys for a damaged KEYS.SYS: every account\n"
       "                                        but a fresh guest is gone, the files stay\n"},
      {"pg2", Pg2Tool, kPg2ToolUsage},
      {"bmp", BmpTool, kBmpToolUsage},
      {"script", ScriptTool, kScriptToolUsage},
  };
  return tools;
}

}  // namespace verox
