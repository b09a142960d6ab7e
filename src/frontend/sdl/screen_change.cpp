/*
 * Decides whether the screen needs drawing again by holding it against a remembered snapshot.
 * Update returns early and leaves the snapshot alone when everything matches; otherwise it
 * replaces all of it, so the next call compares with the state last reported as changed.
 */
#include "frontend/sdl/screen_change.h"

#include <algorithm>

#include "platform/machine.h"

namespace verox {

std::span<const uint8_t> ScreenChange::ShownPixels(const Video& video) {
  switch (video.mode()) {
    case VideoMode::Text80x25:
      return {};
    case VideoMode::Vga320x200x256:
      return video.memory().first(320 * 200);
    case VideoMode::Vga640x480x16:
      return video.sixteenColour();
    case VideoMode::Vesa640x480x256:
      return video.memory().first(Video::kScreenBytes);
  }
  return {};
}

bool ScreenChange::Update(const Machine& machine) {
  const Video& video = machine.video();
  const MouseDriver& mouse = machine.mouse();
  const bool cursorShown = mouse.cursorShown();
  // A hidden cursor counts as standing at 0, 0, so its moves while hidden are no change.
  const int column = cursorShown ? mouse.column() : 0;
  const int row = cursorShown ? mouse.row() : 0;
  const auto pixels = ShownPixels(video);

  // The pixel compare stands last so that it runs only when the cheap tests all match. In text
  // mode both sides are empty and the text generation decides.
  const bool same = seen_ && mode_ == video.mode() && dacGeneration_ == video.dac().generation() &&
                    textGeneration_ == video.text().generation() && cursorShown_ == cursorShown &&
                    cursorColumn_ == column && cursorRow_ == row &&
                    std::ranges::equal(pixels, pixels_);
  if (same) return false;

  seen_ = true;
  mode_ = video.mode();
  dacGeneration_ = video.dac().generation();
  textGeneration_ = video.text().generation();
  cursorShown_ = cursorShown;
  cursorColumn_ = column;
  cursorRow_ = row;
  pixels_.assign(pixels.begin(), pixels.end());
  return true;
}

}  // namespace verox
