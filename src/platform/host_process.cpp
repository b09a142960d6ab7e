/*
 * Runs a program of the host to its end and hands its output to a callback while it runs.
 * RunHostCommand builds arguments and environment, forks, and then loops in the parent: wait for
 * output, drain the pipe, look for the exit, and let the caller's idle callback decide whether to
 * go on. Standard output and standard error share one pipe, and standard input is /dev/null. Child
 * owns the process id and the read end of the pipe, so an exception from either callback still
 * kills and reaps the program. FindOnPath is a separate lookup along PATH.
 */
#include "platform/host_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <system_error>

extern char** environ;

namespace verox {
namespace {

constexpr int kPollInterval_ms = 10;

std::vector<std::string> Environment(const std::vector<std::string>& extra) {
  const auto overridden = [&](std::string_view entry) {
    // The name keeps its "=", so an extra "PATH=/x" replaces "PATH=/bin" but leaves "PATHS=1"
    // alone.
    const std::string_view name = entry.substr(0, entry.find('=') + 1);
    for (const std::string& e : extra) {
      if (e.starts_with(name)) return true;
    }
    return false;
  };
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!overridden(*entry)) environment.emplace_back(*entry);
  }
  environment.insert(environment.end(), extra.begin(), extra.end());
  return environment;
}

// The pointers lead into `texts`, which must stay alive and unchanged until execve; the closing
// null marks the end of the list for it.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Reads what the pipe holds now; true at its end (every writer closed it).
bool Drain(int fd, const std::function<void(std::string_view)>& output) {
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      output(std::string_view(buffer, static_cast<std::size_t>(n)));
    } else if (n == 0) {
      return true;
    } else if (errno != EINTR) {
      // EAGAIN means empty for now, with a writer still there; another error counts as the end, so
      // the pipe is not read again.
      return errno != EAGAIN;
    }
  }
}

int ExitStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A program killed by SIGKILL (9) gives 137, as in a shell.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 1;
}

// Kills and reaps the program when the caller leaves early through an exception.
class Child {
 public:
  Child(pid_t pid, int pipe) : pid_(pid), pipe_(pipe) {}
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    ::close(pipe_);
    // The id is 0 once reaped and -1 after a failed fork; kill would take either for a whole group
    // of processes.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  // Ends the program now; its exit status.
  int Kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = 0;
    return ExitStatus(status);
  }
  // The exit status once the program has ended.
  std::optional<int> Ended() {
    int status = 0;
    // WNOHANG gives 0 while the program still runs.
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return std::nullopt;
    pid_ = 0;
    return ExitStatus(status);
  }
  int pipe() const { return pipe_; }

 private:
  pid_t pid_;
  int pipe_;
};

}  // namespace

int RunHostCommand(const HostCommand& command, const std::function<void(std::string_view)>& output,
                   const std::function<bool()>& idle) {
  // Everything the child needs is made before fork: after it only exec-safe calls.
  std::vector<std::string> argv{command.program.string()};
  argv.insert(argv.end(), command.args.begin(), command.args.end());
  std::vector<std::string> environment = Environment(command.environment);
  const std::vector<char*> argvPointers = Pointers(argv);
  const std::vector<char*> environmentPointers = Pointers(environment);
  const std::string folder = command.folder.string();

  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
  const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  // A failed open takes the path of a failed fork, with its errno still in place.
  const pid_t pid = input < 0 ? -1 : ::fork();
  if (pid == 0) {
    ::dup2(input, STDIN_FILENO);
    ::dup2(pipe[1], STDOUT_FILENO);
    ::dup2(pipe[1], STDERR_FILENO);
    if (folder.empty() || ::chdir(folder.c_str()) == 0) {
      ::execve(argvPointers[0], argvPointers.data(), environmentPointers.data());
    }
    // Standard error is the pipe by now, so the caller gets this text as output, along with status
    // 127.
    constexpr char kMessage[] = "cannot start the program\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    ::_exit(127);
  }
  // Saved first, since the closes below may change errno.
  const int error = errno;
  ::close(pipe[1]);
  if (input >= 0) ::close(input);
  // Made before the check, so that its destructor closes the read end when the fork failed.
  Child child(pid, pipe[0]);
  if (pid < 0) throw std::system_error(error, std::generic_category());
  ::fcntl(child.pipe(), F_SETFL, O_NONBLOCK);

  bool pipeEnded = false;
  auto lastIdle = std::chrono::steady_clock::now();
  for (;;) {
    // With the pipe ended, poll watches nothing and just sleeps 10 ms; a closed pipe would wake it
    // at once and the loop would spin.
    pollfd ready{child.pipe(), POLLIN, 0};
    ::poll(&ready, pipeEnded ? 0 : 1, kPollInterval_ms);
    if (!pipeEnded) pipeEnded = Drain(child.pipe(), output);
    // A program that has ended wrote all it wrote; a program it left running may keep
    // the pipe open, so its end is not waited for.
    if (const auto status = child.Ended()) {
      // Fetches what was written between the last drain and the exit.
      if (!pipeEnded) Drain(child.pipe(), output);
      return *status;
    }
    const auto now = std::chrono::steady_clock::now();
    // Steady output wakes poll early, so the clock, not the number of rounds, spaces the idle
    // calls.
    if (now - lastIdle >= std::chrono::milliseconds(kPollInterval_ms)) {
      lastIdle = now;
      if (!idle()) return child.Kill();
    }
  }
}

std::optional<std::filesystem::path> FindOnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::string_view folders(path);
  while (!folders.empty()) {
    const auto colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    folders = colon == std::string_view::npos ? "" : folders.substr(colon + 1);
    if (folder.empty()) continue;
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    std::error_code ec;
    // Folders usually carry execute bits too, hence the test for a regular file.
    if (std::filesystem::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace verox
