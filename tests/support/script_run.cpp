/*
 * Copies a named input script into the test's root folder and plays the copy with a headless verox
 * child on that same root, then hands back the exit status and the error output; the standard
 * output is dropped.
 */
#include "support/script_run.h"

#include <filesystem>

#include "support/verox_run.h"

namespace verox::testing {

namespace fs = std::filesystem;

ScriptOutcome PlayInputScript(const TempRoot& root, const std::string& name,
                              const std::string& args) {
  const fs::path script = fs::path(VEROX_SOURCE_DIR) / "tests" / "inputs" / (name + ".txt");
  const fs::path copy = root.path() / (name + ".txt");
  fs::copy_file(script, copy, fs::copy_options::overwrite_existing);
  std::vector<std::string> words = {"--headless", "--root", root.path().string(), "--input",
                                    copy.string()};
  // Words splits at blanks, so an extra argument cannot hold a blank itself.
  for (std::string& word : Words(args)) words.push_back(std::move(word));
  const VeroxRun run = RunVerox(words);
  return {run.status, run.err};
}

}  // namespace verox::testing
