#pragma once
// Programs with a window on a virtual X server of their own (Xvfb), for the window
// benchmarks: verox on an installation of its own, and its floor, verox_window_floor, an
// SDL program that shows a picture through its window surface and wakes as the window
// does (bench/window_floor). Each is started and ended as a person would, and measured
// from the outside: the CPU time of all its threads from /proc, its resident memory,
// what its window shows.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "installed_shell.h"
#include "support/virtual_display.h"
#include "support/x_client.h"

extern char** environ;

namespace verox::bench {

namespace window_fs = std::filesystem;
using Steady = std::chrono::steady_clock;

// CPU time of all threads of a process, and how often its threads were put on a CPU.
struct CpuUse {
  double cpu_s = 0;
  long wakeups = 0;
};

inline CpuUse CpuOf(pid_t pid) {
  CpuUse use;
  std::error_code ec;
  for (const auto& task :
       window_fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::ifstream schedstat(task.path() / "schedstat");
    double onCpu_ns = 0;
    double waiting_ns = 0;
    long timeslices = 0;
    if (schedstat >> onCpu_ns >> waiting_ns >> timeslices) {
      use.cpu_s += onCpu_ns / 1e9;
      use.wakeups += timeslices;
    }
  }
  return use;
}

// The resident memory of a process in MB (VmRSS).
inline double ResidentMb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string name;
  double kb = 0;
  while (status >> name) {
    if (name == "VmRSS:" && status >> kb) return kb / 1024;
  }
  return 0;
}

// A virtual X server of the given size with this process as its client.
class BenchDisplay {
 public:
  explicit BenchDisplay(const std::string& screen = "1024x768x24") : display_(screen) {
    if (!testing::OnPath("Xvfb") || !display_.running()) return;
    setenv("DISPLAY", display_.name().c_str(), 1);
    x_ = std::make_unique<testing::XClient>();
  }
  bool running() const { return x_ && x_->connected(); }
  std::string name() const { return display_.name(); }
  pid_t serverPid() const { return display_.pid(); }
  testing::XClient& x() { return *x_; }

 private:
  testing::VirtualDisplay display_;
  std::unique_ptr<testing::XClient> x_;
};

// What a window program is told: the display, SDL's X11 driver, and the renderer to use
// (empty: the one the program chooses).
inline std::vector<std::string> WindowEnvironment(const BenchDisplay& display,
                                                  const std::string& renderer) {
  std::vector<std::string> env = {"DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11"};
  if (!renderer.empty()) env.push_back("SDL_RENDER_DRIVER=" + renderer);
  if (renderer == "software") env.push_back("SDL_FRAMEBUFFER_ACCELERATION=0");
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (!entry.starts_with("DISPLAY=") && !entry.starts_with("SDL_")) env.push_back(entry);
  }
  return env;
}

// A program started with its window, ended (SIGTERM) at destruction.
class WindowProgram {
 public:
  WindowProgram(BenchDisplay& display, std::vector<std::string> args,
                const std::vector<std::string>& env, std::string title)
      : display_(display), title_(std::move(title)), started_(Steady::now()) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : env) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
  }
  ~WindowProgram() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  WindowProgram(const WindowProgram&) = delete;
  WindowProgram& operator=(const WindowProgram&) = delete;

  // Waits (at most 20 s from the start) until the window is there and `shows` holds for
  // it; the time from the start, or none (also when the program has ended).
  template <typename Shows>
  std::optional<Steady::duration> WaitUntil(Shows shows) {
    const auto deadline = started_ + std::chrono::seconds(20);
    while (Steady::now() < deadline && pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) {
      // Found anew each time: SDL makes the window again when it takes OpenGL for it.
      window_ = display_.x().FindWindow(title_);
      if (!window_.empty() && shows(*this)) return Steady::now() - started_;
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return std::nullopt;
  }

  std::optional<uint32_t> At(int x, int y) { return display_.x().At(window_, x, y); }
  // Whether anything but `background` shows around x, y (a cursor there).
  bool AnythingBut(uint32_t background, int x, int y) {
    for (int dy = -1; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 1; ++dx) {
        const auto pixel = At(x + dx, y + dy);
        if (pixel && *pixel != background) return true;
      }
    }
    return false;
  }
  void MovePointer(int x, int y) { display_.x().MovePointer(window_, x, y); }
  std::vector<uint32_t> Pixels(int width, int height) {
    return display_.x().Pixels(window_, width, height);
  }

  pid_t pid() const { return pid_; }
  pid_t serverPid() const { return display_.serverPid(); }

 private:
  BenchDisplay& display_;
  std::string title_;
  Steady::time_point started_;
  pid_t pid_ = -1;
  std::string window_;
};

inline constexpr const char* kVeroxTitle = "VEROX QX";
inline constexpr const char* kFloorTitle = "VEROX FLOOR";

// An installation for verox in a window, removed at the end. Without a login unless asked.
struct WindowRoot {
  explicit WindowRoot(bool login = false) : root(InstalledRoot()) {
    if (!login) std::ofstream(path("VEROX/DATEN/SYSTEM/user.sys")) << "1 0";
  }
  ~WindowRoot() {
    std::error_code ec;
    window_fs::remove_all(root, ec);
  }
  window_fs::path path(const std::string& belowC) const { return root / "C" / belowC; }
  window_fs::path root;
};

inline std::vector<std::string> VeroxArgs(const WindowRoot& root, int scale,
                                          std::vector<std::string> more = {}) {
  std::vector<std::string> args = {VEROX_BINARY, "--root", root.root.string(), "--scale",
                                   std::to_string(scale)};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

inline std::vector<std::string> FloorArgs(int scale, std::vector<std::string> more = {}) {
  std::vector<std::string> args = {VEROX_WINDOW_FLOOR_BINARY, "--title", kFloorTitle, "--scale",
                                   std::to_string(scale)};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The colour at the middle of the window once it shows its picture (the desktop of verox,
// the floor's background), or none after 20 s.
inline std::optional<uint32_t> WaitForPicture(WindowProgram& program, int x, int y) {
  std::optional<uint32_t> colour;
  const auto shown = program.WaitUntil([&](WindowProgram& p) {
    colour = p.At(x, y);
    return colour && *colour != 0;
  });
  if (!shown) return std::nullopt;
  return colour;
}

}  // namespace verox::bench
