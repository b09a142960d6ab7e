#include "frontend/screen_change.h"

#include <algorithm>
#include <cstring>

#include "frontend/screen_render.h"
#include "platform/machine.h"

namespace verox {
namespace {

// The pixel memory the mode shows, one byte per pixel; none in text mode.
std::span<const uint8_t> ShownPixels(const Video& video) {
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

}  // namespace

void ScreenChange::Add(int first, int count) {
  if (count <= 0) return;
  if (!bands_.empty() && first <= bands_.back().first + bands_.back().count + kJoinedGap) {
    RowBand& last = bands_.back();
    last.count = std::max(last.count, first + count - last.first);
    return;
  }
  bands_.push_back({first, count});
}

const std::vector<RowBand>& ScreenChange::Update(const Machine& machine) {
  const Video& video = machine.video();
  const MouseDriver& mouse = machine.mouse();
  const FrameSize frame = FrameSizeOf(video.mode());
  const bool cursorShown = DriverCursorDrawn(machine);
  const int column = cursorShown ? mouse.column() : 0;
  const int row = cursorShown ? mouse.row() : 0;
  const auto pixels = ShownPixels(video);
  bands_.clear();

  const bool whole =
      !seen_ || mode_ != video.mode() || dacGeneration_ != video.dac().generation() ||
      textGeneration_ != video.text().generation() ||
      (video.mode() == VideoMode::Text80x25 &&
       (cursorShown_ != cursorShown || cursorColumn_ != column || cursorRow_ != row));
  if (whole) {
    Add(0, frame.height);
    std::copy(pixels.begin(), pixels.end(), pixels_.data());
  } else if (!pixels.empty()) {
    // The rows of the arrow where it was and where it is (it is drawn over the pixels).
    std::vector<RowBand> arrows;
    const bool moved = cursorShown_ != cursorShown || cursorColumn_ != column || cursorRow_ != row;
    if (moved && cursorShown_) {
      arrows.push_back({DriverArrowTop(cursorRow_, frame.height), kDriverArrowRows});
    }
    if (moved && cursorShown)
      arrows.push_back({DriverArrowTop(row, frame.height), kDriverArrowRows});
    std::sort(arrows.begin(), arrows.end(),
              [](const RowBand& a, const RowBand& b) { return a.first < b.first; });
    auto arrow = arrows.begin();
    // The arrows whose top row is y or above, once each.
    const auto addArrowsUpTo = [&](int y) {
      for (; arrow != arrows.end() && arrow->first <= y; ++arrow)
        Add(arrow->first, std::min(arrow->count, frame.height - arrow->first));
    };
    // Rows are compared only after something may have written the pixels; the compare
    // still judges, since a write may leave them as they were.
    if (pixelGeneration_ != video.pixelGeneration()) {
      const auto width = static_cast<std::size_t>(frame.width);
      for (int y = 0; y < frame.height; ++y) {
        addArrowsUpTo(y);
        const uint8_t* now = pixels.data() + y * width;
        uint8_t* before = pixels_.data() + y * width;
        if (std::memcmp(now, before, width) != 0) {
          std::memcpy(before, now, width);
          Add(y, 1);
        }
      }
    }
    addArrowsUpTo(frame.height);
  }

  seen_ = true;
  mode_ = video.mode();
  dacGeneration_ = video.dac().generation();
  textGeneration_ = video.text().generation();
  pixelGeneration_ = video.pixelGeneration();
  cursorShown_ = cursorShown;
  cursorColumn_ = column;
  cursorRow_ = row;
  return bands_;
}

}  // namespace verox
