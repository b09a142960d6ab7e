// verox bmp to-pg2: a 16-colour BMP as PG2.

#include <iostream>
#include <stdexcept>

#include "app/picture_tools.h"
#include "app/tool_files.h"
#include "screen/pg2_convert.h"

namespace verox {

int BmpTool(const std::vector<std::string>& args) {
  if (args.size() != 3 || args[0] != "to-pg2") {
    std::cerr << "usage: verox bmp to-pg2 IN.bmp OUT.pg2\n";
    return 2;
  }
  try {
    const BmpConversion converted = BmpToPg2(ReadToolInput(args[1]));
    if (!converted.error.empty()) throw std::runtime_error(args[1] + ": " + converted.error);
    WriteToolOutput(args[2], EncodePg2(converted.picture));
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "verox bmp: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace verox
