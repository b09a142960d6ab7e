// The window of the running program on a virtual X server (Xvfb), each figure against its
// floor in the same run (window_programs.h): the CPU that verox spends on an idle desktop,
// while the mouse moves continuously (about 95 moves a second) and while the sample clock
// UHR.GSL runs (at three cycle rates, the default first), and the time from a pointer move
// to the frame that shows the cursor there. The floor is an SDL program that presents the same rows
// at the same rate: it wakes as often as the idle window does, moves a block of the cursor's size
// with the pointer, and, against the clock, wakes at the cycle rate and changes the rows the clock
// changes once a second. Each renderer is measured: the one verox chooses, SDL's OpenGL renderer
// (Mesa's llvmpipe here) and SDL's software renderer; the floor draws on its window surface, as
// verox does where it chooses.
//
// Each benchmark makes one iteration of verox followed by its floor (the reported time is
// verox's); a run that cannot start its window is skipped inside that iteration, so that
// repetitions always count alike.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frontend/cycle_rate.h"
#include "settings/config_file.h"
#include "window_programs.h"

namespace verox {
namespace {

using namespace bench;
using namespace std::chrono_literals;

constexpr double kFrame_ms = 1000.0 / 60;
constexpr auto kMeasured = 5s;

// A program to measure: how to start it and where its picture shows.
struct Launch {
  std::vector<std::string> args;
  std::vector<std::string> env;
  const char* title;
};

Launch Verox(const BenchDisplay& display, const WindowRoot& root, const std::string& renderer,
             int scale = 1) {
  return {VeroxArgs(root, scale), WindowEnvironment(display, renderer), kVeroxTitle};
}

// verox with the chosen renderer at a cycle rate.
Launch VeroxAt(const BenchDisplay& display, const WindowRoot& root, int rate) {
  return {VeroxArgs(root, 1, {"--cycle-rate", std::to_string(rate)}),
          WindowEnvironment(display, ""), kVeroxTitle};
}

Launch Floor(const BenchDisplay& display, int scale = 1, std::vector<std::string> more = {}) {
  return {FloorArgs(scale, std::move(more)), WindowEnvironment(display, ""), kFloorTitle};
}

// The CPU share of a program and of the X server over a stretch of time.
struct Share {
  double cpu_pct = 0;
  double wakeups_per_s = 0;
  double xvfb_cpu_pct = 0;
  double wall_s = 0;
};

// `during` runs until the time is up (it is given the end).
template <typename During>
Share MeasureCpu(WindowProgram& program, During during) {
  const CpuUse before = CpuOf(program.pid());
  const CpuUse serverBefore = CpuOf(program.serverPid());
  const auto start = Steady::now();
  during(start + kMeasured);
  Share share;
  share.wall_s = std::chrono::duration<double>(Steady::now() - start).count();
  const CpuUse after = CpuOf(program.pid());
  const CpuUse serverAfter = CpuOf(program.serverPid());
  share.cpu_pct = 100 * (after.cpu_s - before.cpu_s) / share.wall_s;
  share.xvfb_cpu_pct = 100 * (serverAfter.cpu_s - serverBefore.cpu_s) / share.wall_s;
  share.wakeups_per_s = static_cast<double>(after.wakeups - before.wakeups) / share.wall_s;
  return share;
}

// Starts the program, waits until its picture shows at x, y and a second more, and
// measures it; false when its window did not come up.
template <typename Measure>
bool Run(BenchDisplay& display, const Launch& launch, int x, int y, Measure measure) {
  WindowProgram program(display, launch.args, launch.env, launch.title);
  const auto background = WaitForPicture(program, x, y);
  if (!background) return false;
  std::this_thread::sleep_for(1s);
  measure(program, *background);
  return true;
}

void ReportShares(benchmark::State& state, const Share& verox, const Share& floor) {
  state.SetIterationTime(verox.wall_s);
  state.counters["cpu_pct"] = verox.cpu_pct;
  state.counters["floor_cpu_pct"] = floor.cpu_pct;
  state.counters["x_floor"] = verox.cpu_pct / floor.cpu_pct;
  state.counters["wakeups_per_s"] = verox.wakeups_per_s;
  state.counters["floor_wakeups_per_s"] = floor.wakeups_per_s;
  state.counters["xvfb_cpu_pct"] = verox.xvfb_cpu_pct;
}

// verox and then its floor, each measured by `measure` (which returns a Share).
template <typename Measure>
void CpuAgainstFloor(benchmark::State& state, BenchDisplay& display, const Launch& verox,
                     const Launch& floor, int scale, Measure measure) {
  for (auto _ : state) {
    Share subject;
    Share yardstick;
    const auto take = [&](Share& into) {
      return
          [&](WindowProgram& program, uint32_t background) { into = measure(program, background); };
    };
    if (!display.running() || !Run(display, verox, 400 * scale, 200 * scale, take(subject)) ||
        !Run(display, floor, 400 * scale, 200 * scale, take(yardstick))) {
      state.SkipWithError("no window (Xvfb is needed)");
      break;
    }
    ReportShares(state, subject, yardstick);
  }
}

Share Idle(WindowProgram& program, uint32_t) {
  return MeasureCpu(program, [](Steady::time_point end) { std::this_thread::sleep_until(end); });
}

void WindowIdle(benchmark::State& state, const char* renderer) {
  BenchDisplay display;
  const WindowRoot root;
  CpuAgainstFloor(state, display, Verox(display, root, renderer), Floor(display), 1, Idle);
}

// Round and round a circle in the middle of the window.
Share MouseMoves(WindowProgram& program, int scale) {
  return MeasureCpu(program, [&](Steady::time_point end) {
    for (int n = 0; Steady::now() < end; ++n) {
      const double angle = n * 0.07;
      program.MovePointer(scale * (320 + static_cast<int>(150 * std::cos(angle))),
                          scale * (240 + static_cast<int>(150 * std::sin(angle))));
      std::this_thread::sleep_for(std::chrono::microseconds(10500));
    }
  });
}

// At scale 2 (the default where the screen has room) the window has four times the pixels.
void WindowMouseMoves(benchmark::State& state, const char* renderer, int scale) {
  BenchDisplay display(scale > 1 ? "2048x1536x24" : "1024x768x24");
  const WindowRoot root;
  CpuAgainstFloor(state, display, Verox(display, root, renderer, scale), Floor(display, scale),
                  scale,
                  [scale](WindowProgram& program, uint32_t) { return MouseMoves(program, scale); });
}

// Where two pictures of a window differ: the first row that does, and how many rows do.
std::pair<int, int> ChangedRows(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b,
                                int width) {
  const auto w = static_cast<std::size_t>(width);
  int first = -1;
  int count = 0;
  for (std::size_t row = 0; (row + 1) * w <= std::min(a.size(), b.size()); ++row) {
    const auto begin = a.begin() + static_cast<std::ptrdiff_t>(row * w);
    if (std::equal(begin, begin + width, b.begin() + (begin - a.begin()))) continue;
    if (first < 0) first = static_cast<int>(row);
    ++count;
  }
  return {first, count};
}

// The sample clock, started by the guest's autorun list, at a cycle rate (the default
// first); its floor wakes as often and changes as many rows once a second as the clock's
// window does.
void WindowClock(benchmark::State& state) {
  const int rate = static_cast<int>(state.range(0));
  BenchDisplay display;
  const WindowRoot root;
  const std::string folder = "VEROX/DATEN/USER/U0/";
  std::ofstream(root.path(folder + "autorun.run"), std::ios::binary)
      << "C:\\VEROX\\SCRIPTS\\UHR.GSL\r\n";
  ConfigFile config;
  std::ifstream file(root.path(folder + "config.gcf"), std::ios::binary);
  ReadConfigFile(std::string(std::istreambuf_iterator<char>(file), {}), config);
  config.autostart = 1;
  std::ofstream(root.path(folder + "config.gcf"), std::ios::binary) << ConfigFileText(config);

  for (auto _ : state) {
    Share subject;
    Share yardstick;
    std::pair<int, int> rows{0, 0};
    const bool ran =
        display.running() &&
        Run(display, VeroxAt(display, root, rate), 400, 200, [&](WindowProgram& program, uint32_t) {
          // The rows of a change of the clock's display.
          const auto before = program.Pixels(640, 480);
          const auto end = Steady::now() + 2s;
          while (rows.second == 0 && Steady::now() < end) {
            std::this_thread::sleep_for(50ms);
            rows = ChangedRows(before, program.Pixels(640, 480), 640);
          }
          subject = Idle(program, 0);
        });
    const Launch floor = Floor(display, 1,
                               {"--rate", std::to_string(rate), "--band",
                                std::to_string(rows.first), std::to_string(rows.second)});
    if (!ran || rows.second == 0 ||
        !Run(display, floor, 400, 200,
             [&](WindowProgram& program, uint32_t) { yardstick = Idle(program, 0); })) {
      state.SkipWithError("no window with a running clock (Xvfb is needed)");
      break;
    }
    ReportShares(state, subject, yardstick);
    state.counters["cycles_per_s"] = rate;
    state.counters["rows_changed"] = rows.second;
  }
}

// The pointer jumps between two places of the picture; each time, the time until the
// window shows the cursor (the block) at the new place. The median of 40 moves.
std::vector<double> Latencies(WindowProgram& program, uint32_t background) {
  std::vector<double> latencies_ms;
  for (int trial = 0; trial < 40; ++trial) {
    const int x = trial % 2 ? 300 : 500;
    const int y = trial % 2 ? 180 : 330;
    const auto moved = Steady::now();
    program.MovePointer(x, y);
    while (!program.AnythingBut(background, x, y) && Steady::now() - moved < 1s) {
    }
    latencies_ms.push_back(
        std::chrono::duration<double, std::milli>(Steady::now() - moved).count());
    // Away from the frame clock, so that the trials see every phase of it.
    std::this_thread::sleep_for(std::chrono::milliseconds(60 + 7 * (trial % 5)));
  }
  std::sort(latencies_ms.begin(), latencies_ms.end());
  return latencies_ms;
}

void WindowLatency(benchmark::State& state, const char* renderer) {
  BenchDisplay display;
  const WindowRoot root;
  for (auto _ : state) {
    std::vector<double> subject;
    std::vector<double> yardstick;
    const auto start = Steady::now();
    const bool ran = display.running() &&
                     Run(display, Verox(display, root, renderer), 400, 200,
                         [&](WindowProgram& p, uint32_t bg) { subject = Latencies(p, bg); });
    const auto end = Steady::now();
    if (!ran || !Run(display, Floor(display), 400, 200,
                     [&](WindowProgram& p, uint32_t bg) { yardstick = Latencies(p, bg); })) {
      state.SkipWithError("no window (Xvfb is needed)");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    const double median = subject[subject.size() / 2];
    const double floorMedian = yardstick[yardstick.size() / 2];
    state.counters["latency_ms_median"] = median;
    state.counters["latency_ms_max"] = subject.back();
    state.counters["median_x_frame"] = median / kFrame_ms;
    state.counters["floor_latency_ms_median"] = floorMedian;
    state.counters["x_floor"] = median / floorMedian;
  }
}

void Register(benchmark::internal::Benchmark* b) {
  b->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
}

BENCHMARK_CAPTURE(WindowIdle, chosen, "")->Apply(Register);
BENCHMARK_CAPTURE(WindowIdle, opengl, "opengl")->Apply(Register);
BENCHMARK_CAPTURE(WindowIdle, software, "software")->Apply(Register);
BENCHMARK_CAPTURE(WindowMouseMoves, chosen, "", 1)->Apply(Register);
BENCHMARK_CAPTURE(WindowMouseMoves, opengl, "opengl", 1)->Apply(Register);
BENCHMARK_CAPTURE(WindowMouseMoves, software, "software", 1)->Apply(Register);
BENCHMARK_CAPTURE(WindowMouseMoves, chosen_scale2, "", 2)->Apply(Register);
BENCHMARK_CAPTURE(WindowMouseMoves, opengl_scale2, "opengl", 2)->Apply(Register);
BENCHMARK(WindowClock)->Arg(kDefaultCycleRate)->Arg(100)->Arg(1000)->Apply(Register);
BENCHMARK_CAPTURE(WindowLatency, chosen, "")->Apply(Register);
BENCHMARK_CAPTURE(WindowLatency, opengl, "opengl")->Apply(Register);
BENCHMARK_CAPTURE(WindowLatency, software, "software")->Apply(Register);

}  // namespace
}  // namespace verox
