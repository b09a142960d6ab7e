#include "support/memory_limit.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

namespace verox::testing {
namespace {

// The data memory of this process now (VmData of /proc/self/status), in bytes.
std::size_t DataBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmData:")) return std::stoull(line.substr(7)) * 1024;
  }
  return 0;
}

}  // namespace

bool MemoryLimitWorks() {
#if defined(__SANITIZE_ADDRESS__)
  return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return false;
#else
  return true;
#endif
#else
  return true;
#endif
}

int WithMemoryLimit(std::size_t bytes, const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    // One reading for both limits: two could differ, and a soft limit above the hard
    // one is refused.
    const std::size_t limitBytes = DataBytes() + bytes;
    const rlimit limit{limitBytes, limitBytes};
    if (::setrlimit(RLIMIT_DATA, &limit) != 0) ::_exit(125);
    // Nothing of the test's own machinery may run on in the child.
    try {
      ::_exit(body());
    } catch (...) {
      ::_exit(126);
    }
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace verox::testing
