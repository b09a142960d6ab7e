#include "support/script_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace verox::testing {

namespace fs = std::filesystem;

ScriptOutcome PlayInputScript(const TempRoot& root, const std::string& name,
                              const std::string& args) {
  const fs::path script = fs::path(VEROX_SOURCE_DIR) / "tests" / "inputs" / (name + ".txt");
  const fs::path copy = root.path() / (name + ".txt");
  fs::copy_file(script, copy, fs::copy_options::overwrite_existing);
  const fs::path errors = root.path() / "errors.txt";
  const std::string command = std::string(VEROX_BINARY) + " --headless --root " +
                              root.path().string() + " --input " + copy.string() + " " + args +
                              " >/dev/null 2>" + errors.string();
  const int status = std::system(command.c_str());
  std::ifstream in(errors);
  std::stringstream text;
  text << in.rdbuf();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

}  // namespace verox::testing
