#pragma once
// An input script of tests/inputs played by the verox program on its headless front end,
// on a root folder of the test's own (installed there when it is not). What the script
// writes (screenshots) lands in the root folder, where the test can look at it and at the
// files the shell left.

#include <string>

#include "support/temp_root.h"

namespace verox::testing {

struct ScriptOutcome {
  int status = -1;
  std::string errors;  // what the program wrote to its error output
};

// Plays tests/inputs/NAME.txt with the given extra arguments of verox.
ScriptOutcome PlayInputScript(const TempRoot& root, const std::string& name,
                              const std::string& args = {});

}  // namespace verox::testing
