#pragma once
// The window front end: shows the machine's screen in an SDL2 window and feeds it the
// host's mouse and keyboard.
//
// The window is resizable and shows the frame at the largest whole scale that fits,
// letterboxed; Alt+Enter switches to full screen and back. The frame is presented at
// most once per display refresh and only when it changed, and only the rows that changed
// are converted and uploaded. Between presents a pump sleeps in the event wait until the
// next present is due (a tenth of a second once the screen has been still for half a
// second), so the window costs little CPU and still wakes at once on input. A program
// that asks to stay awake for its next cycle (a running script) gets its cycles at the
// cycle rate (frontend/cycle_rate.h), or flat out; an input script plays flat out. While
// nothing comes from the display, a wake polls the display connection alone and spares
// SDL's event pump (frontend/sdl/display_wait.h).
// Where OpenGL would draw in software (Mesa's llvmpipe, frontend/sdl/software_gl.h), the
// window draws on its own surface instead: it costs a fraction of the CPU. SDL_RENDER_DRIVER
// still decides when set. Closing the window ends the program (ProgramEnd{0}).

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontend/input_script.h"
#include "frontend/letterbox.h"
#include "frontend/screen_change.h"
#include "frontend/screen_render.h"
#include "frontend/sdl/display_wait.h"
#include "frontend/window_module.h"
#include "platform/host.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
union SDL_Event;

namespace verox {

class ShellProbe;

class SdlFrontend : public Host {
 public:
  // Throws std::runtime_error when SDL has no display to open a window on. Plays
  // `script` (when not null) one step per pump until it has run; the window stays open
  // afterwards.
  explicit SdlFrontend(WindowOptions options, InputScript* script = nullptr,
                       const ShellProbe* probe = nullptr);
  ~SdlFrontend() override;
  SdlFrontend(const SdlFrontend&) = delete;
  SdlFrontend& operator=(const SdlFrontend&) = delete;

  void Pump(Machine& machine) override;
  bool HasWindow() const override { return true; }
  bool HasUser() const override { return true; }
  void PointerPlaced(Machine& machine) override;
  void StayAwake() override;

  // What the window has shown so far, for tests and measurements.
  struct Stats {
    uint64_t presents = 0;
    uint64_t rowsUploaded = 0;
    uint64_t sparedPumps = 0;  // waits that the display connection alone answered
  };
  const Stats& stats() const { return stats_; }
  // SDL's name of the renderer in use ("software", "opengl" ...).
  std::string rendererName() const;

 private:
  using Clock = std::chrono::steady_clock;
  struct SdlDeleter {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Surface* surface) const;
  };

  // Returns false when the event changed a mouse button: the rest of the queue then
  // waits for the next pump, so the program sees every press, however short.
  bool Handle(const SDL_Event& event, Machine& machine);
  void HandleKeyDown(const SDL_Event& event, Machine& machine);
  void ToggleFullScreen();
  void CreateRenderer();
  // Drawing on the window surface itself; false when SDL cannot give one.
  bool UseWindowSurface();
  void PresentWhenDue(Machine& machine, Clock::time_point now);
  void Present(const std::vector<RowBand>& changed);
  void PresentThroughRenderer(const std::vector<RowBand>& changed);
  void PresentOnSurface(const std::vector<RowBand>& changed);
  // Until an event or `until`; false when the event was a button (or none came).
  bool WaitUntil(Clock::time_point until, Machine& machine);
  // SDL takes in what the display sent.
  void PumpSdl();
  // When the next cycle of a program with work may start (the cycle rate).
  Clock::time_point TakeCycleSlot();
  // When an idle program's screen is to be looked at next.
  Clock::time_point NextLook() const;
  void ReadRefreshRate();
  // The letterbox in window coordinates (mouse events and warps use these).
  Viewport WindowViewport() const;

  struct SdlSession {
    SdlSession();
    ~SdlSession();
  } session_;
  std::unique_ptr<SDL_Window, SdlDeleter> window_;
  std::unique_ptr<SDL_Renderer, SdlDeleter> renderer_;
  std::unique_ptr<SDL_Texture, SdlDeleter> texture_;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  int surfaceWidth_ = 0;  // the window surface at the last present
  int surfaceHeight_ = 0;
  int surfaceFrameWidth_ = 0;  // and the frame it showed
  int surfaceFrameHeight_ = 0;

  DisplayWait displayWait_{nullptr};
  InputScript* script_ = nullptr;
  const ShellProbe* probe_ = nullptr;
  Frame frame_{Video::kWidth, Video::kHeight, {}};
  ScreenChange screenChange_;
  bool presentNeeded_ = true;  // the window lost its picture (exposed, resized)
  bool textureStale_ = true;   // a new texture: all of the frame goes up
  bool stayAwake_ = false;     // the program asked for its next cycle at once
  Stats stats_;
  // The text of a key handled as a key press is dropped (X11 sends Alt+A as text too).
  bool dropText_ = false;
  // The motion event that echoes our own pointer warp is not a user's move.
  bool warped_ = false;
  HostPoint warpedTo_;

  Clock::duration refreshPeriod_ = std::chrono::microseconds(16667);
  Clock::time_point nextLook_{};
  Clock::time_point lastLook_{};
  Clock::time_point lastPresent_{};
  int quietLooks_ = 0;             // looks in a row that found no change and no input between
  Clock::duration cyclePeriod_{};  // between cycles of a program with work; zero: flat out
  Clock::time_point nextCycle_{};
};

}  // namespace verox
