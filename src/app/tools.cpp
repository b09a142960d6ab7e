#include "app/tools.h"

namespace verox {

const std::vector<Tool>& Tools() {
  static const std::vector<Tool> tools = {};
  return tools;
}

}  // namespace verox
