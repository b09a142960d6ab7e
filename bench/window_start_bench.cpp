// The start of the window and its memory, against an SDL program's (window_programs.h):
// the time from the start of verox to its login screen in the window, against the floor's
// start to its first frame; and the resident memory of verox at the desktop, against the
// floor's while it shows its 640 x 480 picture doubled through its window surface. Both
// at scale 2, the default, on a screen where it fits.

#include <benchmark/benchmark.h>

#include <string>

#include "window_programs.h"

namespace verox {
namespace {

using namespace bench;
using namespace std::chrono_literals;

constexpr int kScale = 2;
constexpr const char* kScreen = "2048x1536x24";
// The user name field of the login screen (text mode, letterboxed to 640 x 400), grey.
constexpr int kLoginFieldX = 368 * kScale;
constexpr int kLoginFieldY = 208 * kScale;
constexpr uint32_t kLoginFieldColour = 0xAAAAAA;

// From the start of the program until `shows` holds for its window.
template <typename Shows>
std::optional<Steady::duration> TimeToShow(BenchDisplay& display, std::vector<std::string> args,
                                           const char* title, Shows shows) {
  WindowProgram program(display, std::move(args), WindowEnvironment(display, ""), title);
  return program.WaitUntil(shows);
}

void WindowStartToLogin(benchmark::State& state) {
  BenchDisplay display(kScreen);
  const WindowRoot root(/*login=*/true);
  Steady::duration subjectTime{};
  Steady::duration floorTime{};
  for (auto _ : state) {
    const auto verox = display.running() ? TimeToShow(display, VeroxArgs(root, kScale), kVeroxTitle,
                                                      [](WindowProgram& p) {
                                                        return p.At(kLoginFieldX, kLoginFieldY) ==
                                                               kLoginFieldColour;
                                                      })
                                         : std::nullopt;
    const auto floor = verox ? TimeToShow(display, FloorArgs(kScale), kFloorTitle,
                                          [](WindowProgram& p) {
                                            const auto pixel = p.At(400, 200);
                                            return pixel && *pixel != 0;
                                          })
                             : std::nullopt;
    if (!verox || !floor) {
      state.SkipWithError("no window or no login screen (Xvfb is needed)");
      break;
    }
    subjectTime += *verox;
    floorTime += *floor;
    state.SetIterationTime(std::chrono::duration<double>(*verox).count());
  }
  if (floorTime == Steady::duration{}) return;
  state.counters["floor_ms"] =
      std::chrono::duration<double, std::milli>(floorTime).count() / state.iterations();
  state.counters["x_floor"] = std::chrono::duration<double>(subjectTime).count() /
                              std::chrono::duration<double>(floorTime).count();
}
BENCHMARK(WindowStartToLogin)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// Resident memory a second after the picture shows.
std::optional<double> MemoryOnceShown(BenchDisplay& display, std::vector<std::string> args,
                                      const char* title) {
  WindowProgram program(display, std::move(args), WindowEnvironment(display, ""), title);
  if (!WaitForPicture(program, 400 * kScale, 200 * kScale)) return std::nullopt;
  std::this_thread::sleep_for(1s);
  return ResidentMb(program.pid());
}

void WindowMemoryAtDesktop(benchmark::State& state) {
  BenchDisplay display(kScreen);
  const WindowRoot root;
  for (auto _ : state) {
    const auto start = Steady::now();
    const auto verox = display.running()
                           ? MemoryOnceShown(display, VeroxArgs(root, kScale), kVeroxTitle)
                           : std::nullopt;
    state.SetIterationTime(std::chrono::duration<double>(Steady::now() - start).count());
    const auto floor =
        verox ? MemoryOnceShown(display, FloorArgs(kScale), kFloorTitle) : std::nullopt;
    if (!verox || !floor) {
      state.SkipWithError("no window (Xvfb is needed)");
      break;
    }
    const double veroxMb = verox.value();
    const double floorMb = floor.value();
    state.counters["rss_mb"] = veroxMb;
    state.counters["floor_rss_mb"] = floorMb;
    state.counters["x_floor"] = veroxMb / floorMb;
  }
}
BENCHMARK(WindowMemoryAtDesktop)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace verox
