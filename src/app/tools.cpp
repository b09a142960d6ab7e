#include "app/tools.h"

#include "app/account_tool.h"

namespace verox {

const std::vector<Tool>& Tools() {
  static const std::vector<Tool> tools = {
      {"account", AccountTool,
       "       verox account list|add NAME|passwd NAME [--root DIR] [--password-file FILE]\n"
       "                                  the user accounts (password: FILE or stdin)\n"},
  };
  return tools;
}

}  // namespace verox
