// The window front end against a real X server: Xvfb on a free display, xdotool as the
// user. Skipped when either program is missing.

#include "frontend/sdl/sdl_frontend.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "frontend/cycle_rate.h"
#include "frontend/screen_render.h"
#include "platform/machine.h"
#include "support/temp_root.h"
#include "support/virtual_display.h"
#include "support/x_client.h"

namespace verox {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr auto kTimeout = 10s;

// stdout of a command, without the last line end.
std::string Output(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return {};
  std::string text;
  char buffer[256];
  while (fgets(buffer, sizeof(buffer), pipe.get())) text += buffer;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// A value of xdotool's --shell output ("X=12" lines).
std::optional<int> ShellValue(const std::string& text, const std::string& name) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind(name + "=", 0) == 0) return std::stoi(line.substr(name.size() + 1));
  }
  return std::nullopt;
}

class EnvironmentValue {
 public:
  EnvironmentValue(std::string name, const std::string& value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) old_ = old;
    setenv(name_.c_str(), value.c_str(), 1);
  }
  ~EnvironmentValue() {
    if (old_) {
      setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }

 private:
  std::string name_;
  std::optional<std::string> old_;
};

const std::string kF10{'\0', 68};  // sent last by the key tests

class SdlWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!testing::OnPath("Xvfb") || !testing::OnPath("xdotool")) {
      skipReason_ = "Xvfb and xdotool are needed for the window tests (packages xvfb, xdotool)";
      return;
    }
    display_ = std::make_unique<testing::VirtualDisplay>();
    if (!display_->running()) {
      skipReason_ = "no free X display number for Xvfb";
      return;
    }
    displayVariable_ = std::make_unique<EnvironmentValue>("DISPLAY", display_->name());
    driverVariable_ = std::make_unique<EnvironmentValue>("SDL_VIDEODRIVER", "x11");
  }

  static void TearDownTestSuite() {
    driverVariable_.reset();
    displayVariable_.reset();
    display_.reset();
  }

  void SetUp() override {
    if (!skipReason_.empty()) GTEST_SKIP() << skipReason_;
    machine_ = std::make_unique<Machine>(root_.path(), Clock::Real());
    machine_->video().SetMode(VideoMode::Vesa640x480x256);
    frontend_ = std::make_unique<SdlFrontend>(WindowOptions{.scale = 1});
    machine_->SetHost(frontend_.get());
    for (int i = 0; i < 10; ++i) machine_->Pump();
    ASSERT_TRUE(PumpUntil([&] {
      window_ = Output("xdotool search --name '^VEROX QX$' 2>/dev/null | head -n 1");
      return !window_.empty();
    })) << "the window did not appear";
  }

  void TearDown() override {
    if (machine_) machine_->SetHost(nullptr);
    frontend_.reset();
    machine_.reset();
  }

  // A new window with these options in place of the fixture's.
  void Reopen(WindowOptions options) {
    machine_->SetHost(nullptr);
    frontend_.reset();
    // Xvfb drops a client that connects while it still takes leave of the last one.
    std::this_thread::sleep_for(50ms);
    frontend_ = std::make_unique<SdlFrontend>(options);
    machine_->SetHost(frontend_.get());
    window_.clear();
    ASSERT_TRUE(PumpUntil([&] {
      window_ = Output("xdotool search --name '^VEROX QX$' 2>/dev/null | head -n 1");
      return !window_.empty();
    })) << "the window did not appear";
  }

  // Pumps the machine until `done` holds, for at most kTimeout.
  bool PumpUntil(const std::function<bool()>& done) {
    const auto deadline = Steady::now() + kTimeout;
    while (Steady::now() < deadline) {
      machine_->Pump();
      if (done()) return true;
    }
    return false;
  }

  static ::testing::AssertionResult Xdotool(const std::string& arguments) {
    if (std::system(("xdotool " + arguments).c_str()) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "xdotool " << arguments << " failed";
  }

  ::testing::AssertionResult MovePointerTo(int x, int y) {
    const auto moved = Xdotool("mousemove --window " + window_ + " " + std::to_string(x) + " " +
                               std::to_string(y));
    if (!moved) return moved;
    if (PumpUntil(
            [&] { return machine_->mouse().column() == x && machine_->mouse().row() == y; })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "driver at " << machine_->mouse().column() << ", " << machine_->mouse().row();
  }

  // The keys that reached the keyboard buffer up to and including F10, which the tests
  // send last so they know that everything before it has arrived.
  std::vector<std::string> KeysUpToF10() {
    std::vector<std::string> keys;
    PumpUntil([&] {
      for (std::string key = machine_->keyboard().ReadKey(); !key.empty();
           key = machine_->keyboard().ReadKey()) {
        keys.push_back(key);
      }
      return !keys.empty() && keys.back() == kF10;
    });
    return keys;
  }

  inline static std::string skipReason_;
  inline static std::unique_ptr<testing::VirtualDisplay> display_;
  inline static std::unique_ptr<EnvironmentValue> displayVariable_;
  inline static std::unique_ptr<EnvironmentValue> driverVariable_;

  testing::TempRoot root_;
  std::unique_ptr<Machine> machine_;
  std::unique_ptr<SdlFrontend> frontend_;
  std::string window_;
};

TEST_F(SdlWindow, ShowsVideoMemoryThroughTheDacAndFollowsChanges) {
  testing::XClient pixels;
  const auto memory = [&] { return machine_->video().memory(); };  // anew for each write
  memory()[0] = 4;                                                 // red 42, 0, 0
  memory()[Video::kScreenBytes - 1] = 15;                          // white
  const auto shows = [&](int x, int y, uint32_t colour) {
    return PumpUntil([&] { return pixels.At(window_, x, y) == colour; });
  };
  EXPECT_TRUE(shows(0, 0, 0xAA0000)) << std::hex << pixels.At(window_, 0, 0).value_or(1);
  EXPECT_TRUE(shows(639, 479, 0xFFFFFF));
  memory()[0] = 1;
  EXPECT_TRUE(shows(0, 0, 0x0000AA));
  machine_->video().dac().SetEntry(1, {63, 63, 0});
  EXPECT_TRUE(shows(0, 0, 0xFFFF00));
}

TEST_F(SdlWindow, PointerMovesReachTheDriverInItsCoordinates) {
  ASSERT_TRUE(MovePointerTo(100, 50));
  ASSERT_TRUE(MovePointerTo(639, 479));
  ASSERT_TRUE(MovePointerTo(0, 0));
}

TEST_F(SdlWindow, AClickIsSeenPressedThenReleased) {
  ASSERT_TRUE(MovePointerTo(200, 150));
  ASSERT_TRUE(Xdotool("click 1"));
  Registers regs;
  ASSERT_TRUE(PumpUntil([&] {
    regs = {};
    regs.ax = 3;
    machine_->Interrupt(0x33, regs);
    return (regs.bx & 1) != 0;
  })) << "no left press seen";
  EXPECT_EQ(regs.cx, 200);
  EXPECT_EQ(regs.dx, 150);
  EXPECT_TRUE(PumpUntil([&] { return !machine_->mouse().leftDown(); }));
}

TEST_F(SdlWindow, RightButtonReachesTheDriver) {
  ASSERT_TRUE(MovePointerTo(10, 10));
  ASSERT_TRUE(Xdotool("mousedown 3"));
  EXPECT_TRUE(PumpUntil([&] { return machine_->mouse().rightDown(); }));
  EXPECT_FALSE(machine_->mouse().leftDown());
  ASSERT_TRUE(Xdotool("mouseup 3"));
  EXPECT_TRUE(PumpUntil([&] { return !machine_->mouse().rightDown(); }));
}

TEST_F(SdlWindow, FunctionKeyGivesItsExtendedCode) {
  ASSERT_TRUE(MovePointerTo(320, 240));
  ASSERT_TRUE(Xdotool("key F1"));
  std::string key;
  ASSERT_TRUE(PumpUntil([&] {
    key = machine_->keyboard().ReadKey();
    return !key.empty();
  })) << "no key arrived";
  EXPECT_EQ(key, (std::string{'\0', 59}));
}

TEST_F(SdlWindow, EveryKeyArrivesOnce) {
  ASSERT_TRUE(MovePointerTo(320, 240));
  ASSERT_TRUE(Xdotool("key a shift+b space Return Escape BackSpace Tab shift+Tab Delete F12 F10"));
  const std::vector<std::string> expected = {"a",
                                             "B",
                                             " ",
                                             "\r",
                                             "\x1b",
                                             "\b",
                                             "\t",
                                             std::string{'\0', 15},
                                             std::string{'\0', 83},
                                             std::string{'\0', static_cast<char>(134)},
                                             kF10};
  EXPECT_EQ(KeysUpToF10(), expected);
}

TEST_F(SdlWindow, ControlAndAltCombinationsAreKeysNotText) {
  ASSERT_TRUE(MovePointerTo(320, 240));
  ASSERT_TRUE(Xdotool("key ctrl+v alt+x F10"));
  const std::vector<std::string> expected = {"\x16", std::string{'\0', 45}, kF10};
  EXPECT_EQ(KeysUpToF10(), expected);
}

// xdotool types a character missing from the layout by remapping a spare key for a moment,
// and the mapping is gone again before the window reads the event; a German layout has
// the letter on a key of its own.
class KeyboardLayout {
 public:
  explicit KeyboardLayout(const std::string& layout) {
    applied_ = std::system(("setxkbmap " + layout).c_str()) == 0;
  }
  ~KeyboardLayout() {
    if (applied_) std::system("setxkbmap us");
  }
  bool applied() const { return applied_; }

 private:
  bool applied_ = false;
};

TEST_F(SdlWindow, TypedTextIsCodePage437) {
  if (!testing::OnPath("setxkbmap"))
    GTEST_SKIP() << "setxkbmap is needed to type a non-ASCII letter";
  const KeyboardLayout german("de");
  ASSERT_TRUE(german.applied());
  ASSERT_TRUE(MovePointerTo(320, 240));
  ASSERT_TRUE(Xdotool("key adiaeresis F10"));
  const std::vector<std::string> expected = {"\x84", kF10};
  EXPECT_EQ(KeysUpToF10(), expected);
}

TEST_F(SdlWindow, AResizedWindowKeepsTheFrameCentredAtAWholeScale) {
  machine_->video().memory()[0] = 15;
  ASSERT_TRUE(Xdotool("windowsize --sync " + window_ + " 1000 700"));
  // Scale 1 in 1000 x 700: bars of 180 on the sides, 110 above and below.
  testing::XClient pixels;
  EXPECT_TRUE(PumpUntil([&] {
    return pixels.At(window_, 180, 110) == 0xFFFFFFu && pixels.At(window_, 179, 110) == 0u &&
           pixels.At(window_, 180, 109) == 0u;
  }));
  ASSERT_TRUE(Xdotool("mousemove --window " + window_ + " 190 130"));
  EXPECT_TRUE(PumpUntil([&] {
    return machine_->mouse().column() == 10 && machine_->mouse().row() == 20;
  })) << "driver at "
      << machine_->mouse().column() << ", " << machine_->mouse().row();
}

TEST_F(SdlWindow, AltEnterSwitchesToFullScreenAndBack) {
  ASSERT_TRUE(MovePointerTo(320, 240));
  // Without a window manager the X server keeps the window's size, so the test reads
  // SDL's own state of the window under the pointer.
  SDL_Window* window = SDL_GetMouseFocus();
  ASSERT_NE(window, nullptr);
  const auto fullScreen = [&] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; };
  ASSERT_FALSE(fullScreen());
  ASSERT_TRUE(Xdotool("key alt+Return F10"));
  EXPECT_EQ(KeysUpToF10(), std::vector<std::string>{kF10});
  EXPECT_TRUE(fullScreen());
  ASSERT_TRUE(Xdotool("key alt+Return F10"));
  EXPECT_EQ(KeysUpToF10(), std::vector<std::string>{kF10});
  EXPECT_FALSE(fullScreen());
}

TEST_F(SdlWindow, PlacingThePointerMovesTheHostPointer) {
  ASSERT_TRUE(MovePointerTo(5, 5));
  Registers regs;
  regs.ax = 4;
  regs.cx = 300;
  regs.dx = 200;
  machine_->Interrupt(0x33, regs);
  const std::string geometry = Output("xdotool getwindowgeometry --shell " + window_);
  const auto windowX = ShellValue(geometry, "X");
  const auto windowY = ShellValue(geometry, "Y");
  ASSERT_TRUE(windowX && windowY) << geometry;
  std::string location;
  EXPECT_TRUE(PumpUntil([&] {
    location = Output("xdotool getmouselocation --shell");
    return ShellValue(location, "X") == *windowX + 300 &&
           ShellValue(location, "Y") == *windowY + 200;
  })) << location;
  // The warp's own motion event leaves the driver where the program put it.
  for (int i = 0; i < 20; ++i) machine_->Pump();
  EXPECT_EQ(machine_->mouse().column(), 300);
  EXPECT_EQ(machine_->mouse().row(), 200);
}

TEST_F(SdlWindow, APresentUploadsOnlyTheRowsThatChanged) {
  testing::XClient pixels;
  const auto shows = [&](int x, int y, uint32_t colour) {
    return PumpUntil([&] { return pixels.At(window_, x, y) == colour; });
  };
  machine_->video().memory()[0] = 15;
  ASSERT_TRUE(shows(0, 0, 0xFFFFFF));
  const SdlFrontend::Stats before = frontend_->stats();
  machine_->video().memory()[200 * 640 + 320] = 4;
  EXPECT_TRUE(shows(320, 200, 0xAA0000));
  const SdlFrontend::Stats after = frontend_->stats();
  EXPECT_GE(after.presents, before.presents + 1);
  EXPECT_EQ(after.rowsUploaded - before.rowsUploaded, 1u);
  EXPECT_EQ(pixels.At(window_, 0, 0), 0xFFFFFFu) << "the rest of the frame stays";
}

// The text screen is 640 x 400: in the 640 x 480 window the 40 rows above and below it
// are black bars, never what the desktop left there.
TEST_F(SdlWindow, TheTextScreensBarsAreBlackAfterTheDesktop) {
  testing::XClient pixels;
  const auto memory = machine_->video().memory();
  std::fill(memory.begin(), memory.end(), uint8_t{15});
  ASSERT_TRUE(PumpUntil([&] {
    return pixels.At(window_, 0, 0) == 0xFFFFFFu && pixels.At(window_, 639, 479) == 0xFFFFFFu;
  }));
  machine_->video().SetMode(VideoMode::Text80x25);
  machine_->video().text().SetColour(15, 1);
  machine_->video().text().Clear(0x1F);  // white on blue: the text screen itself is blue
  const auto shows = [&](int x, int y, uint32_t colour) {
    return PumpUntil([&] { return pixels.At(window_, x, y) == colour; });
  };
  EXPECT_TRUE(shows(320, 240, 0x0000AAu)) << "the text screen is shown";
  for (const auto& [x, y] : {std::pair{0, 0}, {639, 39}, {320, 20}, {0, 440}, {639, 479}}) {
    EXPECT_TRUE(shows(x, y, 0u)) << x << "," << y << ": " << std::hex
                                 << pixels.At(window_, x, y).value_or(1);
  }
  EXPECT_TRUE(shows(0, 40, 0x0000AAu));
  EXPECT_TRUE(shows(639, 439, 0x0000AAu));
}

// Present after present of a few changed rows, the window must show exactly the frame.
TEST_F(SdlWindow, AfterManyPartialPresentsTheWindowShowsTheWholeFrame) {
  testing::XClient x;
  const auto filled = machine_->video().memory();
  for (int i = 0; i < Video::kScreenBytes; ++i) filled[i] = static_cast<uint8_t>(i / 640 + i % 7);
  uint32_t seed = 1;
  for (int step = 0; step < 40; ++step) {
    const auto memory = machine_->video().memory();  // anew for each drawing
    seed = seed * 1103515245u + 12345u;
    const int row = static_cast<int>(seed >> 8) % 480;
    for (int column = 0; column < 640; column += 3) {
      memory[row * 640 + column] = static_cast<uint8_t>(seed >> 24);
    }
    machine_->Pump();
    machine_->Pump();
  }
  Frame expected;
  RenderScreen(*machine_, expected);
  std::vector<uint32_t> shown;
  EXPECT_TRUE(PumpUntil([&] {
    shown = x.Pixels(window_, 640, 480);
    if (shown.size() != expected.pixels.size()) return false;
    for (size_t i = 0; i < shown.size(); ++i) {
      if (shown[i] != (expected.pixels[i] & 0xFFFFFFu)) return false;
    }
    return true;
  })) << "the window differs from the frame";
}

// The screen is looked at 60 times a second, but what input brings does not wait for the
// next look when nothing was presented for a frame: a pointer move after a pause shows at
// once.
TEST_F(SdlWindow, WhatInputBringsAfterAStillFrameIsPresentedAtOnce) {
  machine_->video().memory()[0] = 15;
  uint64_t presents = frontend_->stats().presents;
  ASSERT_TRUE(PumpUntil([&] { return frontend_->stats().presents > presents; }));
  // Looks that find nothing new; the screen is not yet still for long.
  const auto presented = Steady::now();
  while (Steady::now() - presented < 50ms) machine_->Pump();
  // The next pump looks at once, then its wait gets the move.
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 100;
  move.motion.y = 100;
  SDL_PushEvent(&move);
  machine_->Pump();
  ASSERT_EQ(machine_->mouse().column(), 100);
  machine_->video().memory()[0] = 4;
  presents = frontend_->stats().presents;
  machine_->Pump();
  EXPECT_EQ(frontend_->stats().presents, presents + 1) << "the change waited for the next look";
}

// Pumps without input sleep until a frame is due (60 a second here); asked to stay
// awake, the machine's cycles come at the cycle rate, or at once when it is flat out.
TEST_F(SdlWindow, AnIdlePumpSleepsUntilTheNextFrameAnAwakeOneUntilItsCycle) {
  for (int i = 0; i < 5; ++i) machine_->Pump();
  const auto idleStart = Steady::now();
  for (int i = 0; i < 12; ++i) machine_->Pump();
  EXPECT_GE(Steady::now() - idleStart, 100ms) << "twelve idle pumps span about 12 frames";
  const uint64_t presents = frontend_->stats().presents;
  // The first awake cycle may start at once; the next ones keep to the rate.
  frontend_->StayAwake();
  machine_->Pump();
  const auto pacedStart = Steady::now();
  for (int i = 0; i < 25; ++i) {
    frontend_->StayAwake();
    machine_->Pump();
  }
  const auto period = std::chrono::microseconds(1000000 / kDefaultCycleRate);
  EXPECT_GE(Steady::now() - pacedStart, 24 * period)
      << "25 awake pumps span 25 cycles of the default rate";
  EXPECT_EQ(frontend_->stats().presents, presents) << "an unchanged screen is not presented";

  ASSERT_NO_FATAL_FAILURE(Reopen({.scale = 1, .cycleRate = kFlatOutCycleRate}));
  const auto awakeStart = Steady::now();
  int pumps = 0;
  while (Steady::now() - awakeStart < 100ms) {
    frontend_->StayAwake();
    machine_->Pump();
    ++pumps;
  }
  EXPECT_GT(pumps, 100) << "flat out, awake pumps do not wait";
}

// At one cycle a second, a key or a click still reaches the machine at once: the pump
// that waits for the next cycle wakes for it.
TEST_F(SdlWindow, AKeyOrAClickWakesAPumpThatWaitsForItsCycle) {
  struct Input {
    const char* xdotool;
    std::function<bool()> arrived;
  };
  const Input inputs[] = {
      {"key F10", [&] { return machine_->keyboard().ReadKey() == kF10; }},
      {"mousedown 1", [&] { return machine_->mouse().leftDown(); }},
  };
  ASSERT_NO_FATAL_FAILURE(Reopen({.scale = 1, .cycleRate = 1}));
  ASSERT_TRUE(MovePointerTo(320, 240));
  frontend_->StayAwake();
  machine_->Pump();  // the next cycle is due a second from now
  for (const Input& input : inputs) {
    const auto start = Steady::now();
    std::thread user([&] {
      std::this_thread::sleep_for(50ms);
      Xdotool(input.xdotool);
    });
    frontend_->StayAwake();
    machine_->Pump();  // woken early, it takes the cycle: the next is due a second later
    const auto woken = Steady::now() - start;
    user.join();
    EXPECT_LT(woken, 800ms) << input.xdotool << " did not wake the pump";
    EXPECT_TRUE(PumpUntil(input.arrived)) << input.xdotool << " did not arrive";
  }
  ASSERT_TRUE(Xdotool("mouseup 1"));
}

// A window whose program stays awake wakes at every cycle, but SDL's pump runs only when the
// display sent something (and ten times a second): what came is taken by the next cycle.
TEST_F(SdlWindow, AnAwakeWindowAsksSdlOnlyWhenTheDisplaySentSomething) {
  testing::XClient user;
  ASSERT_TRUE(user.connected());
  const auto awake = [&] {
    frontend_->StayAwake();
    machine_->Pump();
  };
  for (int i = 0; i < 5; ++i) machine_->Pump();
  const uint64_t spared = frontend_->stats().sparedPumps;
  for (int i = 0; i < 50; ++i) awake();
  EXPECT_GE(frontend_->stats().sparedPumps - spared, 40U) << "SDL pumped at most cycles";
  // Right after one of SDL's own pumps (a pump not spared), the pointer moves.
  uint64_t before = 0;
  do {
    before = frontend_->stats().sparedPumps;
    awake();
  } while (frontend_->stats().sparedPumps != before);
  user.MovePointer(window_, 123, 45);
  for (int i = 0; i < 3 && machine_->mouse().column() != 123; ++i) awake();
  EXPECT_EQ(machine_->mouse().column(), 123) << "the move waited for SDL's next pump of its own";
  EXPECT_EQ(machine_->mouse().row(), 45);
}

// Xvfb has no graphics card: OpenGL there is one of Mesa's software rasterisers, and SDL's
// own software drawing on the window surface is cheaper. SDL_RENDER_DRIVER overrides the
// choice.
TEST_F(SdlWindow, OverASoftwareRasteriserTheSoftwareRendererIsChosen) {
  EXPECT_EQ(frontend_->rendererName(), "window surface");
  const EnvironmentValue openGl("SDL_RENDER_DRIVER", "opengl");
  frontend_.reset();
  machine_->SetHost(nullptr);
  try {
    frontend_ = std::make_unique<SdlFrontend>(WindowOptions{.scale = 1});
  } catch (const std::runtime_error& e) {
    GTEST_SKIP() << "no OpenGL renderer here: " << e.what();
  }
  machine_->SetHost(frontend_.get());
  EXPECT_EQ(frontend_->rendererName(), "opengl");
}

TEST_F(SdlWindow, ClosingTheWindowEndsTheProgram) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  try {
    machine_->Pump();
    FAIL() << "the pump went on";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
  }
}

}  // namespace
}  // namespace verox
