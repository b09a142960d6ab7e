// The window of the running program on a virtual X server (Xvfb): the CPU that verox and
// the X server spend on an idle desktop and while the mouse moves continuously (about 95
// moves a second), and the time from a pointer move to the frame that shows the cursor
// there, against the display's frame time. Each renderer is measured: the one verox
// chooses, SDL's OpenGL renderer (Mesa's llvmpipe here) and SDL's software renderer.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "installed_shell.h"
#include "support/virtual_display.h"
#include "support/x_client.h"

extern char** environ;

namespace verox {
namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr double kFrame_ms = 1000.0 / 60;

// CPU time of all threads of a process, and how often its threads were put on a CPU.
struct CpuUse {
  double cpu_s = 0;
  long wakeups = 0;
};

CpuUse CpuOf(pid_t pid) {
  CpuUse use;
  std::error_code ec;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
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

// verox in a window of its own X server on an installation without a login.
class WindowRun {
 public:
  explicit WindowRun(const std::string& renderer, int scale = 1)
      : display_(scale > 1 ? "2048x1536x24" : "1024x768x24"), root_(bench::InstalledRoot()) {
    if (!testing::OnPath("Xvfb") || !display_.running()) return;
    std::ofstream(root_ / "C" / "VEROX" / "DATEN" / "SYSTEM" / "user.sys") << "1 0";
    std::vector<std::string> env = {"DISPLAY=" + display_.name(), "SDL_VIDEODRIVER=x11"};
    if (!renderer.empty()) env.push_back("SDL_RENDER_DRIVER=" + renderer);
    if (renderer == "software") env.push_back("SDL_FRAMEBUFFER_ACCELERATION=0");
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      if (!entry.starts_with("DISPLAY=") && !entry.starts_with("SDL_")) env.push_back(entry);
    }
    const std::vector<std::string> args = {VEROX_BINARY, "--root", root_.string(), "--scale",
                                           std::to_string(scale)};
    pid_ = Spawn(args, env);
    setenv("DISPLAY", display_.name().c_str(), 1);
    x_ = std::make_unique<testing::XClient>();
    const auto deadline = Steady::now() + 20s;
    while (window_.empty() && Steady::now() < deadline) {
      window_ = x_->FindWindow("VEROX QX");
      std::this_thread::sleep_for(20ms);
    }
    // The desktop is up when its background colour fills the middle of the window.
    while (!window_.empty() && Steady::now() < deadline && !Desktop(400, 200)) {
      std::this_thread::sleep_for(20ms);
    }
    std::this_thread::sleep_for(1s);
  }
  ~WindowRun() {
    x_.reset();
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  bool ready() const { return !window_.empty() && desktop_ != 0; }
  pid_t pid() const { return pid_; }
  pid_t serverPid() const { return display_.pid(); }
  testing::XClient& x() { return *x_; }
  const std::string& window() const { return window_; }

  // Whether the cursor (anything but the desktop colour) shows around x, y.
  bool CursorNear(int x, int y) {
    for (int dy = -1; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 1; ++dx) {
        const auto pixel = x_->At(window_, x + dx, y + dy);
        if (pixel && *pixel != desktop_) return true;
      }
    }
    return false;
  }

 private:
  static pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : env) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
  }

  bool Desktop(int x, int y) {
    const auto pixel = x_->At(window_, x, y);
    if (!pixel || *pixel == 0) return false;
    desktop_ = *pixel;
    return true;
  }

  testing::VirtualDisplay display_;
  fs::path root_;
  pid_t pid_ = -1;
  std::unique_ptr<testing::XClient> x_;
  std::string window_;
  uint32_t desktop_ = 0;
};

// CPU of verox and of the X server over `duration`, while `during` runs (it returns when
// the time is up).
template <typename During>
void MeasureCpu(benchmark::State& state, WindowRun& run, std::chrono::seconds duration,
                During during) {
  const CpuUse before = CpuOf(run.pid());
  const CpuUse serverBefore = CpuOf(run.serverPid());
  const auto start = Steady::now();
  during(start + duration);
  const double wall_s = std::chrono::duration<double>(Steady::now() - start).count();
  const CpuUse after = CpuOf(run.pid());
  const CpuUse serverAfter = CpuOf(run.serverPid());
  state.SetIterationTime(wall_s);
  state.counters["cpu_pct"] = 100 * (after.cpu_s - before.cpu_s) / wall_s;
  state.counters["xvfb_cpu_pct"] = 100 * (serverAfter.cpu_s - serverBefore.cpu_s) / wall_s;
  state.counters["wakeups_per_s"] = static_cast<double>(after.wakeups - before.wakeups) / wall_s;
}

void WindowIdle(benchmark::State& state, const char* renderer) {
  WindowRun run(renderer);
  if (!run.ready()) return state.SkipWithError("no window (Xvfb is needed)");
  for (auto _ : state) {
    MeasureCpu(state, run, 5s, [](Steady::time_point end) { std::this_thread::sleep_until(end); });
  }
}

// At scale 2 (the default where the screen has room) the window has four times the pixels.
void WindowMouseMoves(benchmark::State& state, const char* renderer, int scale) {
  WindowRun run(renderer, scale);
  if (!run.ready()) return state.SkipWithError("no window (Xvfb is needed)");
  for (auto _ : state) {
    MeasureCpu(state, run, 5s, [&](Steady::time_point end) {
      // Round and round a circle in the middle of the window.
      for (int n = 0; Steady::now() < end; ++n) {
        const double angle = n * 0.07;
        run.x().MovePointer(run.window(), scale * (320 + static_cast<int>(150 * std::cos(angle))),
                            scale * (240 + static_cast<int>(150 * std::sin(angle))));
        std::this_thread::sleep_for(std::chrono::microseconds(10500));
      }
    });
  }
}

// The pointer jumps between two places of the bare desktop; each time, the time until
// the window shows the cursor at the new place.
void WindowLatency(benchmark::State& state, const char* renderer) {
  WindowRun run(renderer);
  if (!run.ready()) return state.SkipWithError("no window (Xvfb is needed)");
  std::vector<double> latencies_ms;
  for (auto _ : state) {
    const auto start = Steady::now();
    for (int trial = 0; trial < 40; ++trial) {
      const int x = trial % 2 ? 300 : 500;
      const int y = trial % 2 ? 180 : 330;
      const auto moved = Steady::now();
      run.x().MovePointer(run.window(), x, y);
      while (!run.CursorNear(x, y) && Steady::now() - moved < 1s) {
      }
      latencies_ms.push_back(
          std::chrono::duration<double, std::milli>(Steady::now() - moved).count());
      // Away from the frame clock, so that the trials see every phase of it.
      std::this_thread::sleep_for(std::chrono::milliseconds(60 + 7 * (trial % 5)));
    }
    state.SetIterationTime(std::chrono::duration<double>(Steady::now() - start).count());
  }
  std::sort(latencies_ms.begin(), latencies_ms.end());
  const double median = latencies_ms[latencies_ms.size() / 2];
  state.counters["latency_ms_median"] = median;
  state.counters["latency_ms_max"] = latencies_ms.back();
  state.counters["median_x_frame"] = median / kFrame_ms;
}

BENCHMARK_CAPTURE(WindowIdle, chosen, "")->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowIdle, opengl, "opengl")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowIdle, software, "software")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowMouseMoves, chosen, "", 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowMouseMoves, opengl, "opengl", 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowMouseMoves, software, "software", 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowMouseMoves, chosen_scale2, "", 2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowMouseMoves, opengl_scale2, "opengl", 2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowLatency, chosen, "")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowLatency, opengl, "opengl")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowLatency, software, "software")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace verox
