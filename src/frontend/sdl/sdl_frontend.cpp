#include "frontend/sdl/sdl_frontend.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "frontend/sdl/sdl_keys.h"
#include "platform/cp437.h"
#include "platform/machine.h"

namespace verox {
namespace {

constexpr auto kQuietBeforeIdle = std::chrono::milliseconds(100);
// Idle cycles at about 250 a second cost about 1.5 % of a core under Xvfb; at 1000 a
// second the event polling alone took 4 %.
constexpr int kIdleWait_ms = 4;
constexpr int kDefaultRefresh_hz = 60;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// The start scale, lowered until the window fits the display's usable area.
int FittingScale(int scale) {
  scale = std::max(scale, 1);
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return scale;
  while (scale > 1 && (Video::kWidth * scale > usable.w || Video::kHeight * scale > usable.h)) {
    --scale;
  }
  return scale;
}

}  // namespace

SdlFrontend::SdlSession::SdlSession() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("SDL video");
}

SdlFrontend::SdlSession::~SdlSession() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlFrontend::SdlDeleter::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
}
void SdlFrontend::SdlDeleter::operator()(SDL_Renderer* renderer) const {
  SDL_DestroyRenderer(renderer);
}
void SdlFrontend::SdlDeleter::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}

SdlFrontend::SdlFrontend(SdlOptions options, InputScript* script, const ShellProbe* probe)
    : script_(script), probe_(probe) {
  const int scale = FittingScale(options.scale);
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_.reset(SDL_CreateWindow("VEROX QX", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 Video::kWidth * scale, Video::kHeight * scale, flags));
  if (!window_) Fail("SDL window");
  // No vsync: a present must never hold up the machine's cycle.
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (!renderer_) Fail("SDL renderer");
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  ReadRefreshRate();
}

SdlFrontend::~SdlFrontend() = default;

void SdlFrontend::ReadRefreshRate() {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_.get());
  int hz = kDefaultRefresh_hz;
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    hz = mode.refresh_rate;
  }
  refreshPeriod_ = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / hz;
}

void SdlFrontend::Pump(Machine& machine) {
  SDL_Event event;
  bool more = true;
  if (!script_ && Clock::now() - lastActivity_ > kQuietBeforeIdle) {
    // A wait that times out has just found the queue empty.
    more = SDL_WaitEventTimeout(&event, kIdleWait_ms) && Handle(event, machine);
  }
  while (more && SDL_PollEvent(&event)) more = Handle(event, machine);

  if (script_ && !script_->Step(machine, probe_)) script_ = nullptr;
  PresentWhenDue(machine, Clock::now());
}

bool SdlFrontend::Handle(const SDL_Event& event, Machine& machine) {
  lastActivity_ = Clock::now();
  switch (event.type) {
    case SDL_QUIT:
      throw ProgramEnd{0, {}};
    case SDL_MOUSEMOTION: {
      const HostPoint at{event.motion.x, event.motion.y};
      const bool echo = warped_ && at == warpedTo_;
      warped_ = false;
      if (echo) return true;
      const DriverPoint point = ToDriver(WindowViewport(), at.x, at.y);
      machine.mouse().HostMoveTo(point.column, point.row);
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) {
        return true;
      }
      const DriverPoint point = ToDriver(WindowViewport(), event.button.x, event.button.y);
      machine.mouse().HostMoveTo(point.column, point.row);
      machine.mouse().HostButton(
          event.button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right,
          event.type == SDL_MOUSEBUTTONDOWN);
      return false;
    }
    case SDL_KEYDOWN:
      HandleKeyDown(event, machine);
      return true;
    case SDL_KEYUP:
      dropText_ = false;
      return true;
    case SDL_TEXTINPUT:
      if (dropText_) return true;
      for (const char code : Utf8ToCp437(event.text.text)) {
        machine.keyboard().PushCharacter(static_cast<uint8_t>(code));
      }
      return true;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) ReadRefreshRate();
      presentNeeded_ = true;
      return true;
    case SDL_RENDER_DEVICE_RESET:
      texture_.reset();
      presentNeeded_ = true;
      return true;
    default:
      return true;
  }
}

void SdlFrontend::HandleKeyDown(const SDL_Event& event, Machine& machine) {
  const SDL_Keysym& key = event.key.keysym;
  dropText_ = false;
  if (IsFullScreenToggle(key)) {
    if (!event.key.repeat) ToggleFullScreen();
    dropText_ = true;
    return;
  }
  const auto dosKey = DosKeyOf(key);
  if (!dosKey) return;
  dropText_ = true;
  if (dosKey->extended) {
    machine.keyboard().PushExtended(dosKey->code);
  } else {
    machine.keyboard().PushCharacter(dosKey->code);
  }
}

void SdlFrontend::ToggleFullScreen() {
  const bool full = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  presentNeeded_ = true;
}

void SdlFrontend::StayAwake() {
  lastActivity_ = Clock::now();
}

void SdlFrontend::PresentWhenDue(Machine& machine, Clock::time_point now) {
  if (now < nextLook_) return;
  nextLook_ = now + refreshPeriod_;
  const bool changed = screenChange_.Update(machine);
  if (!changed && !presentNeeded_) return;
  // A change on the screen is no activity: the cycle-time display alone changes it about
  // every thousand cycles, which would keep an idle desktop from ever resting.
  if (changed) RenderScreen(machine, frame_);
  Present();
}

void SdlFrontend::Present() {
  if (!texture_ || textureWidth_ != frame_.width || textureHeight_ != frame_.height) {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, frame_.width, frame_.height));
    if (!texture_) Fail("SDL texture");
    textureWidth_ = frame_.width;
    textureHeight_ = frame_.height;
  }
  SDL_UpdateTexture(texture_.get(), nullptr, frame_.pixels.data(),
                    frame_.width * static_cast<int>(sizeof(uint32_t)));

  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &outputWidth, &outputHeight);
  const Viewport viewport =
      LetterboxViewport(outputWidth, outputHeight, frame_.width, frame_.height);
  // Whole scales stay sharp; a window smaller than the frame is better smoothed.
  SDL_SetTextureScaleMode(
      texture_.get(), viewport.width < frame_.width ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  const SDL_Rect target{viewport.x, viewport.y, viewport.width, viewport.height};
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &target);
  SDL_RenderPresent(renderer_.get());
  presentNeeded_ = false;
}

Viewport SdlFrontend::WindowViewport() const {
  int windowWidth = 0;
  int windowHeight = 0;
  SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
  int outputWidth = windowWidth;
  int outputHeight = windowHeight;
  SDL_GetRendererOutputSize(renderer_.get(), &outputWidth, &outputHeight);
  const Viewport inOutput =
      LetterboxViewport(outputWidth, outputHeight, frame_.width, frame_.height);
  if (outputWidth <= 0 || outputHeight <= 0) return inOutput;
  // High-density displays have more output pixels than window coordinates.
  const auto toWindow = [](int v, int window, int output) {
    return static_cast<int>(static_cast<long long>(v) * window / output);
  };
  return {toWindow(inOutput.x, windowWidth, outputWidth),
          toWindow(inOutput.y, windowHeight, outputHeight),
          toWindow(inOutput.width, windowWidth, outputWidth),
          toWindow(inOutput.height, windowHeight, outputHeight)};
}

void SdlFrontend::PointerPlaced(Machine& machine) {
  // Only while the user works in the window; a pointer elsewhere on the desktop is
  // left where it is.
  if (!(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_INPUT_FOCUS | SDL_WINDOW_MOUSE_FOCUS))) {
    return;
  }
  const MouseDriver& mouse = machine.mouse();
  warpedTo_ = FromDriver(WindowViewport(), {mouse.column(), mouse.row()});
  warped_ = true;
  SDL_WarpMouseInWindow(window_.get(), warpedTo_.x, warpedTo_.y);
}

}  // namespace verox
