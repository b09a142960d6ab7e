/*
 * Starts the built verox binary with its three standard streams tied to files in a temporary
 * folder, waits for it to end and reads the two output files back. The word splitter at the end
 * turns a written command line into the argument list that the start takes.
 */
#include "support/verox_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "support/temp_root.h"

extern char** environ;

namespace verox::testing {

namespace fs = std::filesystem;

VeroxRun RunVerox(const std::vector<std::string>& args, std::string_view input,
                  const fs::path& folder, const std::vector<std::string>& environment) {
  // The streams go through files, so that a chatty program never waits on a full pipe.
  const TempRoot streams;
  streams.Write("in", input);
  const std::string in = (streams.path() / "in").string();
  const std::string out = (streams.path() / "out").string();
  const std::string err = (streams.path() / "err").string();

  std::vector<std::string> words = {VEROX_BINARY};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv, and envp below, point into the strings of their vectors, so those vectors must not
  // change once the pointers are taken.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The folder changes in the child alone; the test process keeps its own.
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  std::vector<std::string> variables = environment;
  for (char** v = environ; *v != nullptr; ++v) variables.emplace_back(*v);  // the first counts
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself, so errno says nothing here.
  if (spawned != 0) throw std::runtime_error("verox could not be started");

  int status = 0;
  // A signal can interrupt the wait with EINTR; without another try the output would be read while
  // the child still writes.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, streams.Read("out"), streams.Read("err")};
}

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  for (std::size_t start = line.find_first_not_of(' '); start != std::string_view::npos;) {
    // The last word has no blank behind it, so find gives npos and min cuts that to the line's
    // length. In "a  bc" the words span 0 to 1 and 3 to 5.
    const std::size_t end = std::min(line.find(' ', start), line.size());
    words.emplace_back(line.substr(start, end - start));
    start = line.find_first_not_of(' ', end);
  }
  return words;
}

}  // namespace verox::testing
