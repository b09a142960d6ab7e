#pragma once
// The browser front end: shows the machine's screen in the page's canvas (#screen) and
// feeds it the page's keyboard and mouse events, through Emscripten's html5.h.
//
// The shell's cycles run from the browser's frame callback. Each animation frame
// grants the cycles of the time since the last one at the cycle rate; a pump that has
// used them up shows what changed on the screen and waits (through ASYNCIFY) for the
// next frame, so the tab never freezes and never spins. A hidden tab gets no frames:
// it runs no cycles and costs nothing, and on its return the shell goes on without
// catching up what it missed. At the rate 0 ("max") a frame runs cycles for most of
// its time.
//
// The canvas shows the frame at the largest whole scale that fits the stage (#stage)
// in device pixels, without smoothing; Alt+Enter asks for full screen. Mouse buttons
// reach the machine one per cycle, so that it sees every press however short.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/cycle_rate.h"
#include "frontend/letterbox.h"
#include "frontend/screen_change.h"
#include "frontend/screen_render.h"
#include "platform/host.h"
#include "platform/mouse_driver.h"

struct EmscriptenKeyboardEvent;
struct EmscriptenMouseEvent;
struct EmscriptenUiEvent;

namespace verox {

class WebFrontend : public Host {
 public:
  // `cyclesPerSecond` 0: as many as the frames have time for.
  explicit WebFrontend(int cyclesPerSecond = kDefaultCycleRate);
  ~WebFrontend() override;
  WebFrontend(const WebFrontend&) = delete;
  WebFrontend& operator=(const WebFrontend&) = delete;

  void Pump(Machine& machine) override;
  bool HasUser() const override { return true; }
  bool StartsPrograms() const override { return false; }
  bool OpenWebPage(std::string_view address) override;

 private:
  struct Input {
    enum class Kind { Key, Move, Button };
    Kind kind = Kind::Move;
    std::string key;  // Key: its name (key_names.h)
    DriverPoint at;   // Move, Button
    MouseButton button = MouseButton::Left;
    bool down = false;
  };

  static int OnKeyDown(int type, const EmscriptenKeyboardEvent* event, void* self);
  static int OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
  static int OnResize(int type, const EmscriptenUiEvent* event, void* self);
  DriverPoint ToDriverPoint(long clientX, long clientY) const;
  void Deliver(Machine& machine);
  void Present(const Machine& machine);
  void Layout();
  // Until the next frame the page lets the shell have; then the cycles it grants.
  void WaitForFrame(const Machine& machine);

  int cyclesPerSecond_ = kDefaultCycleRate;
  double cyclesLeft_ = 0;
  double frameStart_ms_ = 0;
  std::deque<Input> inputs_;
  // The buttons pressed on the canvas, until their release anywhere on the page.
  bool leftPressed_ = false;
  bool rightPressed_ = false;
  ScreenChange screenChange_;
  Frame frame_;
  std::vector<uint8_t> rgba_;  // the frame as the canvas takes it
  int canvasWidth_ = 0;
  int canvasHeight_ = 0;
};

}  // namespace verox
