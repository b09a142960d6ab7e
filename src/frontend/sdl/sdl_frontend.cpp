#include "frontend/sdl/sdl_frontend.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "frontend/sdl/sdl_keys.h"
#include "frontend/sdl/software_gl.h"
#include "platform/cp437.h"
#include "platform/machine.h"

namespace verox {
namespace {

constexpr int kDefaultRefresh_hz = 60;
// After half a second without input or change (at 60 looks a second) an idle desktop is
// looked at ten times a second: its clock and timers still move, at a sixth of the cost.
constexpr int kQuietLooks = 30;
constexpr auto kQuietLookPeriod = std::chrono::milliseconds(100);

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
void SdlFrontend::SdlDeleter::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}

SdlFrontend::SdlFrontend(WindowOptions options, InputScript* script, const ShellProbe* probe)
    : script_(script), probe_(probe) {
  if (options.cycleRate != kFlatOutCycleRate) {
    cyclePeriod_ = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) /
                   std::max(options.cycleRate, 1);
  }
  const int scale = FittingScale(options.scale);
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_.reset(SDL_CreateWindow("VEROX QX", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 Video::kWidth * scale, Video::kHeight * scale, flags));
  if (!window_) Fail("SDL window");
  displayWait_ = DisplayWait(window_.get());
  CreateRenderer();
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  ReadRefreshRate();
}

SdlFrontend::~SdlFrontend() = default;

void SdlFrontend::CreateRenderer() {
  // Where OpenGL would draw in software, SDL's own drawing on the window surface, without
  // OpenGL underneath it: a present then touches only the rows that changed.
  const bool userChoice = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  const std::optional<bool> software =
      userChoice ? std::optional<bool>(false) : DisplayGlDrawsInSoftware(window_.get());
  if (software.value_or(false) && UseWindowSurface()) return;
  // No vsync: a present must never hold up the machine's cycle.
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (!renderer_) Fail("SDL renderer");
  if (software || rendererName().rfind("opengl", 0) != 0 || !ContextDrawsInSoftware()) return;
  renderer_.reset();
  if (UseWindowSurface()) return;
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (!renderer_) Fail("SDL renderer");
}

bool SdlFrontend::UseWindowSurface() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_GetWindowSurface(window_.get()) != nullptr;
}

std::string SdlFrontend::rendererName() const {
  if (!renderer_) return "window surface";
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || !info.name) return {};
  return info.name;
}

void SdlFrontend::ReadRefreshRate() {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_.get());
  int hz = kDefaultRefresh_hz;
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    hz = mode.refresh_rate;
  }
  refreshPeriod_ = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / hz;
}

// What the last cycle drew goes up when a present is due; then the pump waits for input
// until the next cycle of a program with work, or until the next present of an idle one,
// and hands the input to the machine.
void SdlFrontend::Pump(Machine& machine) {
  PresentWhenDue(machine, Clock::now());
  const bool stayAwake = std::exchange(stayAwake_, false);
  bool more = true;
  if (script_) {
    SDL_PumpEvents();
  } else if (stayAwake && cyclePeriod_ == Clock::duration::zero()) {
    if (displayWait_.StaysQuiet(0, Clock::now())) {
      ++stats_.sparedPumps;
    } else {
      PumpSdl();
    }
  } else {
    more = WaitUntil(stayAwake ? TakeCycleSlot() : NextLook(), machine);
  }
  // The wait has fetched what the display sent; the rest of it is in SDL's queue.
  SDL_Event event;
  while (more && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    more = Handle(event, machine);
  }
  if (script_ && !script_->Step(machine, probe_)) script_ = nullptr;
}

SdlFrontend::Clock::time_point SdlFrontend::TakeCycleSlot() {
  // A steady schedule: a wait that overshoots is made up by the next one, an early wake
  // by input uses up the slot, and a cycle later than its slot starts the schedule anew.
  const auto slot = std::max(nextCycle_, Clock::now());
  nextCycle_ = slot + cyclePeriod_;
  return slot;
}

SdlFrontend::Clock::time_point SdlFrontend::NextLook() const {
  // A screen that has stayed still for a while is looked at less often, also while a
  // program works; input wakes the pump at once, and the present of what it brings is due
  // by then.
  return quietLooks_ >= kQuietLooks ? lastLook_ + kQuietLookPeriod : nextLook_;
}

void SdlFrontend::PumpSdl() {
  SDL_PumpEvents();
  displayWait_.Drained(Clock::now());
}

bool SdlFrontend::WaitUntil(Clock::time_point until, Machine& machine) {
  const auto waitFor = [until] {
    return std::max<int64_t>(
        0, std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count());
  };
  if (displayWait_.StaysQuiet(static_cast<int>(waitFor()), Clock::now())) {
    ++stats_.sparedPumps;
    return false;
  }
  const int64_t wait_ms = waitFor();
  if (wait_ms == 0) {
    PumpSdl();
    return true;
  }
  SDL_Event event;
  // A wait that times out has found the queue empty; one that brings an event has pumped
  // all there was into SDL's queue first.
  const bool got = SDL_WaitEventTimeout(&event, static_cast<int>(wait_ms)) != 0;
  displayWait_.Drained(Clock::now());
  return got && Handle(event, machine);
}

bool SdlFrontend::Handle(const SDL_Event& event, Machine& machine) {
  quietLooks_ = 0;
  // What an event brings is shown at once when nothing was presented for a frame.
  nextLook_ = std::min(nextLook_, lastPresent_ + refreshPeriod_);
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
  displayWait_.Touched();
  presentNeeded_ = true;
}

void SdlFrontend::StayAwake() {
  stayAwake_ = true;
}

void SdlFrontend::PresentWhenDue(Machine& machine, Clock::time_point now) {
  if (now < NextLook()) return;
  nextLook_ = now + refreshPeriod_;
  lastLook_ = now;
  const std::vector<RowBand>& changed = screenChange_.Update(machine);
  quietLooks_ = changed.empty() ? quietLooks_ + 1 : 0;
  if (changed.empty() && !presentNeeded_) return;
  for (const RowBand& band : changed) RenderRows(machine, frame_, band.first, band.count);
  Present(changed);
  lastPresent_ = now;
}

void SdlFrontend::Present(const std::vector<RowBand>& changed) {
  if (renderer_) {
    PresentThroughRenderer(changed);
  } else {
    PresentOnSurface(changed);
  }
  displayWait_.Touched();
  presentNeeded_ = false;
  ++stats_.presents;
}

// The window surface keeps what was drawn on it: the changed rows are scaled onto it and
// only their part of the window goes to the display.
void SdlFrontend::PresentOnSurface(const std::vector<RowBand>& changed) {
  SDL_Surface* window = SDL_GetWindowSurface(window_.get());
  if (!window) Fail("SDL window surface");
  const Viewport viewport = LetterboxViewport(window->w, window->h, frame_.width, frame_.height);
  const int scale = viewport.width / frame_.width;
  const bool wholeScale = scale >= 1 && viewport.width == scale * frame_.width &&
                          viewport.height == scale * frame_.height;
  // A frame of another size (the 640 x 400 text screen after the desktop) leaves other
  // bars: the whole window is drawn again, its bars black.
  const bool whole = presentNeeded_ || !wholeScale || window->w != surfaceWidth_ ||
                     window->h != surfaceHeight_ || frame_.width != surfaceFrameWidth_ ||
                     frame_.height != surfaceFrameHeight_;
  surfaceWidth_ = window->w;
  surfaceHeight_ = window->h;
  surfaceFrameWidth_ = frame_.width;
  surfaceFrameHeight_ = frame_.height;
  // The frame's pixels as they are; in the surface's own layout when it has one of
  // 32 bits, so that the scaled copy is a plain one.
  const Uint32 format = window->format->format == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888
                                                                         : SDL_PIXELFORMAT_ARGB8888;
  const std::unique_ptr<SDL_Surface, SdlDeleter> frame(SDL_CreateRGBSurfaceWithFormatFrom(
      frame_.pixels.data(), frame_.width, frame_.height, 32,
      frame_.width * static_cast<int>(sizeof(uint32_t)), format));
  if (!frame) Fail("SDL frame surface");
  SDL_SetSurfaceBlendMode(frame.get(), SDL_BLENDMODE_NONE);
  std::vector<SDL_Rect> shown;
  if (whole) {
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
    SDL_Rect target{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_BlitScaled(frame.get(), nullptr, window, &target);
    shown.push_back({0, 0, window->w, window->h});
    stats_.rowsUploaded += static_cast<uint64_t>(frame_.height);
  } else {
    for (const RowBand& band : changed) {
      SDL_Rect rows{0, band.first, frame_.width, band.count};
      SDL_Rect target{viewport.x, viewport.y + band.first * scale, viewport.width,
                      band.count * scale};
      SDL_BlitScaled(frame.get(), &rows, window, &target);
      shown.push_back(target);
      stats_.rowsUploaded += static_cast<uint64_t>(band.count);
    }
  }
  if (!shown.empty()) {
    SDL_UpdateWindowSurfaceRects(window_.get(), shown.data(), static_cast<int>(shown.size()));
  }
}

void SdlFrontend::PresentThroughRenderer(const std::vector<RowBand>& changed) {
  if (!texture_ || textureWidth_ != frame_.width || textureHeight_ != frame_.height) {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, frame_.width, frame_.height));
    if (!texture_) Fail("SDL texture");
    textureWidth_ = frame_.width;
    textureHeight_ = frame_.height;
    textureStale_ = true;
  }
  const int pitch = frame_.width * static_cast<int>(sizeof(uint32_t));
  if (textureStale_) {
    SDL_UpdateTexture(texture_.get(), nullptr, frame_.pixels.data(), pitch);
    stats_.rowsUploaded += static_cast<uint64_t>(frame_.height);
    textureStale_ = false;
  } else {
    for (const RowBand& band : changed) {
      const SDL_Rect rows{0, band.first, frame_.width, band.count};
      SDL_UpdateTexture(texture_.get(), &rows,
                        frame_.pixels.data() + static_cast<size_t>(band.first) * frame_.width,
                        pitch);
      stats_.rowsUploaded += static_cast<uint64_t>(band.count);
    }
  }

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
}

Viewport SdlFrontend::WindowViewport() const {
  int windowWidth = 0;
  int windowHeight = 0;
  SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
  int outputWidth = windowWidth;
  int outputHeight = windowHeight;
  if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &outputWidth, &outputHeight);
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
  displayWait_.Touched();
}

}  // namespace verox
