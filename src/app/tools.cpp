#include "app/tools.h"

#include "app/picture_tools.h"

namespace verox {

const std::vector<Tool>& Tools() {
  static const std::vector<Tool> tools = {
      {"pg2", Pg2Tool, kPg2ToolUsage},
      {"bmp", BmpTool, kBmpToolUsage},
  };
  return tools;
}

}  // namespace verox
