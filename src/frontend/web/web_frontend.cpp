#include "frontend/web/web_frontend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "frontend/browser_keys.h"
#include "frontend/key_names.h"
#include "platform/machine.h"

namespace verox {
namespace {

constexpr const char* kCanvas = "#screen";
constexpr const char* kStage = "#stage";
// At most this much time is granted to one frame: after a pause (a hidden tab, a busy
// page) the shell goes on rather than racing through what it missed.
constexpr double kLongestFrame_ms = 100;
// At the rate "max", the part of a frame the cycles may take.
constexpr double kMaxCyclesTime_ms = 12;

// The page resolves Module.veroxNextFrame at the next animation frame it lets the shell
// have (it holds the shell while it replaces the drive). The cycles run so far are there
// for the page to see (Module.veroxCycles).
EM_ASYNC_JS(void, NextFrame, (double cycles), {
  Module.veroxCycles = cycles;
  await Module.veroxNextFrame();
});

// Rows first to first + count - 1 of an RGBA frame `width` pixels wide into the canvas.
EM_JS(void, PutRows, (const uint8_t* rgba, int width, int first, int count), {
  const canvas = document.querySelector('#screen');
  const context = canvas.getContext('2d', {alpha : false});
  const start = rgba + first * width * 4;
  const pixels = new Uint8ClampedArray(HEAPU8.buffer, start, count * width * 4);
  context.putImageData(new ImageData(pixels, width, count), 0, first);
});

// The canvas's left and top edge in CSS pixels of the page's viewport.
EM_JS(double, CanvasLeft, (),
      { return document.querySelector('#screen').getBoundingClientRect().left; });
EM_JS(double, CanvasTop, (),
      { return document.querySelector('#screen').getBoundingClientRect().top; });

// Whole scales stay sharp; a stage smaller than the frame shows it better smoothed.
EM_JS(void, SetSmoothed, (int smoothed), {
  document.querySelector('#screen').style.imageRendering = smoothed ? 'auto' : 'pixelated';
});

// A new tab with the address, which cannot reach back to the page; the page says so
// itself when the browser blocks it.
EM_JS(void, OpenTab, (const char* address), {
  const url = UTF8ToString(address);
  const tab = window.open(url, '_blank');
  if (tab) {
    tab.opener = null;
  } else if (Module.veroxTabBlocked) {
    Module.veroxTabBlocked(url);
  }
});

}  // namespace

WebFrontend::WebFrontend(int cyclesPerSecond) : cyclesPerSecond_(std::max(cyclesPerSecond, 0)) {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &OnKeyDown);
  // A press counts on the canvas only; the pointer and the release are followed across
  // the page, so that a drag that leaves the canvas still ends.
  emscripten_set_mousedown_callback(kCanvas, this, true, &OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &OnMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &OnMouse);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &OnResize);
  frameStart_ms_ = emscripten_get_now();
}

WebFrontend::~WebFrontend() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
  emscripten_set_mousedown_callback(kCanvas, nullptr, true, nullptr);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
}

int WebFrontend::OnKeyDown(int, const EmscriptenKeyboardEvent* event, void* self) {
  auto& host = *static_cast<WebFrontend*>(self);
  const BrowserKey key{event->key, event->ctrlKey != 0, event->altKey != 0, event->shiftKey != 0,
                       event->metaKey != 0};
  if (IsFullScreenToggle(key)) {
    EmscriptenFullscreenChangeEvent status{};
    emscripten_get_fullscreen_status(&status);
    if (status.isFullscreen) {
      emscripten_exit_fullscreen();
    } else {
      emscripten_request_fullscreen(kStage, true);
    }
    return true;
  }
  std::optional<std::string> name = KeyNameOf(key);
  if (!name) return false;
  Input input;
  input.kind = Input::Kind::Key;
  input.key = std::move(*name);
  host.inputs_.push_back(std::move(input));
  return true;
}

int WebFrontend::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
  auto& host = *static_cast<WebFrontend*>(self);
  Input input;
  input.at = host.ToDriverPoint(event->clientX, event->clientY);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    // Only the last place of a run of moves matters.
    if (!host.inputs_.empty() && host.inputs_.back().kind == Input::Kind::Move) {
      host.inputs_.back().at = input.at;
    } else {
      input.kind = Input::Kind::Move;
      host.inputs_.push_back(input);
    }
    return false;
  }
  if (event->button != 0 && event->button != 2) return false;
  const MouseButton button = event->button == 0 ? MouseButton::Left : MouseButton::Right;
  const bool down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
  bool& pressed = button == MouseButton::Left ? host.leftPressed_ : host.rightPressed_;
  // A release outside the canvas counts only for a press that began on it.
  if (!down && !pressed) return false;
  pressed = down;
  input.kind = Input::Kind::Button;
  input.button = button;
  input.down = down;
  host.inputs_.push_back(input);
  return down;  // no text selection or focus change by a press on the canvas
}

int WebFrontend::OnResize(int, const EmscriptenUiEvent*, void* self) {
  static_cast<WebFrontend*>(self)->Layout();
  return false;
}

DriverPoint WebFrontend::ToDriverPoint(long clientX, long clientY) const {
  double width = 0;
  double height = 0;
  emscripten_get_element_css_size(kCanvas, &width, &height);
  // Sixteenths of a CSS pixel keep the mapping exact at fractional scales.
  constexpr double kSteps = 16;
  const Viewport canvas{0, 0, static_cast<int>(width * kSteps), static_cast<int>(height * kSteps)};
  return ToDriver(canvas, static_cast<int>((static_cast<double>(clientX) - CanvasLeft()) * kSteps),
                  static_cast<int>((static_cast<double>(clientY) - CanvasTop()) * kSteps));
}

void WebFrontend::Pump(Machine& machine) {
  if (cyclesLeft_ < 1) {
    Present(machine);
    WaitForFrame(machine);
  }
  cyclesLeft_ -= 1;
  if (cyclesPerSecond_ == 0 && emscripten_get_now() - frameStart_ms_ > kMaxCyclesTime_ms) {
    cyclesLeft_ = 0;
  }
  Deliver(machine);
}

void WebFrontend::WaitForFrame(const Machine& machine) {
  NextFrame(static_cast<double>(machine.cycles()));
  const double now = emscripten_get_now();
  const double elapsed_ms = std::min(now - frameStart_ms_, kLongestFrame_ms);
  frameStart_ms_ = now;
  // The fraction of a cycle left over goes to the next frame.
  cyclesLeft_ = cyclesPerSecond_ == 0
                    ? 1e9
                    : std::max(cyclesLeft_, 0.0) + elapsed_ms * cyclesPerSecond_ / 1000.0;
}

// The inputs in order, up to and with the first button: the rest waits for the next
// cycle, so that the program sees every press however short.
void WebFrontend::Deliver(Machine& machine) {
  while (!inputs_.empty()) {
    const Input input = std::move(inputs_.front());
    inputs_.pop_front();
    switch (input.kind) {
      case Input::Kind::Key:
        PushNamedKey(machine.keyboard(), input.key);
        break;
      case Input::Kind::Move:
        machine.mouse().HostMoveTo(input.at.column, input.at.row);
        break;
      case Input::Kind::Button:
        machine.mouse().HostMoveTo(input.at.column, input.at.row);
        machine.mouse().HostButton(input.button, input.down);
        return;
    }
  }
}

void WebFrontend::Present(const Machine& machine) {
  const std::vector<RowBand>& changed = screenChange_.Update(machine);
  if (changed.empty()) return;
  for (const RowBand& band : changed) RenderRows(machine, frame_, band.first, band.count);
  if (frame_.width != canvasWidth_ || frame_.height != canvasHeight_) {
    canvasWidth_ = frame_.width;
    canvasHeight_ = frame_.height;
    emscripten_set_canvas_element_size(kCanvas, canvasWidth_, canvasHeight_);
    Layout();
  }
  rgba_.resize(frame_.pixels.size() * 4);
  for (const RowBand& band : changed) {
    const std::size_t begin = static_cast<std::size_t>(band.first) * frame_.width;
    const std::size_t end = begin + static_cast<std::size_t>(band.count) * frame_.width;
    for (std::size_t i = begin; i < end; ++i) {
      const uint32_t pixel = frame_.pixels[i];  // 0xAARRGGBB
      rgba_[i * 4] = static_cast<uint8_t>(pixel >> 16);
      rgba_[i * 4 + 1] = static_cast<uint8_t>(pixel >> 8);
      rgba_[i * 4 + 2] = static_cast<uint8_t>(pixel);
      rgba_[i * 4 + 3] = 255;
    }
    PutRows(rgba_.data(), frame_.width, band.first, band.count);
  }
}

// The canvas at the largest whole scale of its frame that fits the stage, counted in
// device pixels so that each machine pixel covers the same number of them.
void WebFrontend::Layout() {
  if (canvasWidth_ == 0) return;
  double stageWidth = 0;
  double stageHeight = 0;
  emscripten_get_element_css_size(kStage, &stageWidth, &stageHeight);
  const double ratio = emscripten_get_device_pixel_ratio();
  const Viewport viewport =
      LetterboxViewport(static_cast<int>(stageWidth * ratio), static_cast<int>(stageHeight * ratio),
                        canvasWidth_, canvasHeight_);
  if (viewport.width <= 0) return;
  emscripten_set_element_css_size(kCanvas, viewport.width / ratio, viewport.height / ratio);
  SetSmoothed(viewport.width < canvasWidth_);
}

bool WebFrontend::OpenWebPage(std::string_view address) {
  OpenTab(std::string(address).c_str());
  return true;
}

}  // namespace verox
