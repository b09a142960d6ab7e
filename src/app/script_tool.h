#pragma once
// verox script FILE.gsl [--root DIR] [--cycles N] [--trace]: runs a script headless.

#include <string>
#include <vector>

namespace verox {

int ScriptTool(const std::vector<std::string>& args);

extern const char* const kScriptToolHelp;

}  // namespace verox
