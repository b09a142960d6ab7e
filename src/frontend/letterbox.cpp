/*
 * Places the frame in the window and converts points between the window and the mouse driver, both
 * ways through the same viewport.
 */
#include "frontend/letterbox.h"

#include <algorithm>

#include "platform/video.h"

namespace verox {

Viewport LetterboxViewport(int outputWidth, int outputHeight, int frameWidth, int frameHeight) {
  if (frameWidth <= 0 || frameHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return {};
  int width = 0;
  int height = 0;
  // Whole division picks the multiple: 640x480 in 1920x1080 gives min(3, 2) = 2, so 1280x960 at
  // 320,60.
  const int scale = std::min(outputWidth / frameWidth, outputHeight / frameHeight);
  if (scale >= 1) {
    width = frameWidth * scale;
    height = frameHeight * scale;
  } else if (static_cast<long long>(outputWidth) * frameHeight <=
             static_cast<long long>(outputHeight) * frameWidth) {
    // Width is the tighter limit: 640x480 in 320x400 becomes 320x240 at 0,80.
    width = outputWidth;
    height = std::max(1, outputWidth * frameHeight / frameWidth);
  } else {
    height = outputHeight;
    width = std::max(1, outputHeight * frameWidth / frameHeight);
  }
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

DriverPoint ToDriver(const Viewport& viewport, int x, int y) {
  if (viewport.width <= 0 || viewport.height <= 0) return {};
  const auto map = [](int offset, int extent, int units) {
    // In a viewport 1280 wide, offset 5 gives column 5 * 640 / 1280 = 2. Points outside are held
    // to the first or last unit.
    const long long unit = static_cast<long long>(std::max(offset, 0)) * units / extent;
    return static_cast<int>(std::min<long long>(unit, units - 1));
  };
  return {map(x - viewport.x, viewport.width, Video::kWidth),
          map(y - viewport.y, viewport.height, Video::kHeight)};
}

HostPoint FromDriver(const Viewport& viewport, DriverPoint point) {
  const auto unmap = [](int unit, int extent, int units) {
    // Adding half a unit aims at the middle: column 2 gives offset 5 * 1280 / 1280 = 5, which maps
    // back to 2.
    return static_cast<int>((2LL * unit + 1) * extent / (2LL * units));
  };
  return {viewport.x + unmap(point.column, viewport.width, Video::kWidth),
          viewport.y + unmap(point.row, viewport.height, Video::kHeight)};
}

}  // namespace verox
