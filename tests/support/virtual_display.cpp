/*
 * Runs an Xvfb child on a display number from 60 to 159. The constructor tries one number after
 * another until a start succeeds, and a start succeeds once the display's lock file names the
 * child and its socket accepts a connection. The destructor ends the child and reaps it; when no
 * start succeeded, the process id is still -1 and there is nothing to stop.
 */
#include "support/virtual_display.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>

namespace verox::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr auto kTimeout = 10s;

// Whether the lock file of the display names this process: another test process may
// be starting a server on the same number at the same moment.
bool LockHeldBy(int display, pid_t pid) {
  std::ifstream lock("/tmp/.X" + std::to_string(display) + "-lock");
  pid_t holder = 0;
  // A missing or empty lock file fails the extraction and counts as not held.
  return lock >> holder && holder == pid;
}

bool AcceptsConnections(int display) {
  const std::string socketPath = "/tmp/.X11-unix/X" + std::to_string(display);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // One byte less than the field holds is copied, so the zeroed address keeps its closing null.
  socketPath.copy(address.sun_path, sizeof(address.sun_path) - 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  close(fd);
  return connected;
}

}  // namespace

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

VirtualDisplay::VirtualDisplay(std::string screen) : screen_(std::move(screen)) {
  for (int display = 60; display < 160 && pid_ <= 0; ++display) {
    // This only saves a useless start: the number can still be taken between this look and the
    // server's own, which Start notices.
    if (fs::exists("/tmp/.X" + std::to_string(display) + "-lock")) continue;
    if (Start(display)) number_ = display;
  }
}
VirtualDisplay::~VirtualDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  const auto deadline = Steady::now() + kTimeout;
  // waitpid gives 0 while the child runs; the call that gives its id has reaped it as well.
  while (waitpid(pid_, nullptr, WNOHANG) == 0) {
    if (Steady::now() > deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(10ms);
  }
}

bool VirtualDisplay::Start(int display) {
  const std::string name = ":" + std::to_string(display);
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", screen_.c_str(), "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    // Reached only when execlp fails, as without an installed Xvfb. _exit leaves out the exit
    // handlers and stream buffers that fork copied from the test process.
    _exit(127);
  }
  const auto deadline = Steady::now() + kTimeout;
  while (Steady::now() < deadline) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return false;  // lost the display to another
    if (LockHeldBy(display, pid) && AcceptsConnections(display)) {
      pid_ = pid;
      return true;
    }
    std::this_thread::sleep_for(20ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return false;
}

}  // namespace verox::testing
