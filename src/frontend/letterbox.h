#pragma once
// Where the machine's frame sits in the window: the largest whole multiple of its size
// that fits, centred, with black bars around it, so that every machine pixel becomes
// the same number of host pixels. A window smaller than the frame shows it shrunk to
// fit, keeping its shape.

namespace verox {

struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Viewport&) const = default;
};

struct DriverPoint {
  int column = 0;
  int row = 0;
  bool operator==(const DriverPoint&) const = default;
};

struct HostPoint {
  int x = 0;
  int y = 0;
  bool operator==(const HostPoint&) const = default;
};

Viewport LetterboxViewport(int outputWidth, int outputHeight, int frameWidth, int frameHeight);

// An output pixel in mouse driver coordinates (column 0-639, row 0-479 whatever the
// frame size); points on the bars go to the nearest edge.
DriverPoint ToDriver(const Viewport& viewport, int x, int y);

// The output pixel in the middle of the area that shows a driver position.
HostPoint FromDriver(const Viewport& viewport, DriverPoint point);

}  // namespace verox
