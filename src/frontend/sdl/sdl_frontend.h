#pragma once
// The window front end: shows the machine's screen in an SDL2 window and feeds it the
// host's mouse and keyboard.
//
// The window is resizable and shows the frame at the largest whole scale that fits,
// letterboxed; Alt+Enter switches to full screen and back. The frame is converted and
// presented at most once per display refresh and only when it changed. After a quiet
// spell (no input, and the program did not ask to stay awake) each pump waits a few
// milliseconds for an event, so an idle desktop costs little CPU and still wakes at once
// on input.
// Closing the window ends the program (ProgramEnd{0}).

#include <chrono>
#include <memory>

#include "frontend/input_script.h"
#include "frontend/screen_render.h"
#include "frontend/sdl/letterbox.h"
#include "frontend/sdl/screen_change.h"
#include "platform/host.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace verox {

class ShellProbe;

struct SdlOptions {
  int scale = 2;  // machine pixels to window pixels at the start
  bool fullScreen = false;
};

class SdlFrontend : public Host {
 public:
  // Throws std::runtime_error when SDL has no display to open a window on. Plays
  // `script` (when not null) one step per pump until it has run; the window stays open
  // afterwards.
  explicit SdlFrontend(SdlOptions options, InputScript* script = nullptr,
                       const ShellProbe* probe = nullptr);
  ~SdlFrontend() override;
  SdlFrontend(const SdlFrontend&) = delete;
  SdlFrontend& operator=(const SdlFrontend&) = delete;

  void Pump(Machine& machine) override;
  bool HasWindow() const override { return true; }
  void PointerPlaced(Machine& machine) override;
  void StayAwake() override;

 private:
  using Clock = std::chrono::steady_clock;
  struct SdlDeleter {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
  };

  // Returns false when the event changed a mouse button: the rest of the queue then
  // waits for the next pump, so the program sees every press, however short.
  bool Handle(const SDL_Event& event, Machine& machine);
  void HandleKeyDown(const SDL_Event& event, Machine& machine);
  void ToggleFullScreen();
  void PresentWhenDue(Machine& machine, Clock::time_point now);
  void Present();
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

  InputScript* script_ = nullptr;
  const ShellProbe* probe_ = nullptr;
  Frame frame_{Video::kWidth, Video::kHeight, {}};
  ScreenChange screenChange_;
  bool presentNeeded_ = true;  // the window lost its picture (exposed, resized)
  // The text of a key handled as a key press is dropped (X11 sends Alt+A as text too).
  bool dropText_ = false;
  // The motion event that echoes our own pointer warp is not a user's move.
  bool warped_ = false;
  HostPoint warpedTo_;

  Clock::duration refreshPeriod_ = std::chrono::microseconds(16667);
  Clock::time_point nextLook_{};
  Clock::time_point lastActivity_ = Clock::now();
};

}  // namespace verox
