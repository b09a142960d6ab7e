#pragma once
// Tells whether the machine's screen would now render differently from the last look,
// so the window converts and presents only frames that changed. It compares what the
// rendering reads: the mode, the DAC and text screen generations, the driver cursor and
// a copy of the pixel memory the mode shows.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/video.h"

namespace verox {

class Machine;

class ScreenChange {
 public:
  // True on the first call and whenever the screen differs from the previous call.
  bool Update(const Machine& machine);

 private:
  static std::span<const uint8_t> ShownPixels(const Video& video);

  bool seen_ = false;
  VideoMode mode_ = VideoMode::Text80x25;
  uint64_t dacGeneration_ = 0;
  uint64_t textGeneration_ = 0;
  bool cursorShown_ = false;
  int cursorColumn_ = 0;
  int cursorRow_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace verox
