#pragma once
// Tells which rows of the frame would now render differently from the last look, so the
// window converts and uploads only those. It compares what the rendering reads: the
// mode, the DAC and text screen generations, the driver cursor and a copy of the pixel
// memory the mode shows, row by row. The rows are compared only when the video's pixel
// generation moved since the last look: otherwise no pixel can have changed.

#include <cstdint>
#include <span>
#include <vector>

#include "base/aligned_bytes.h"
#include "platform/video.h"

namespace verox {

class Machine;

// Frame rows first to first + count - 1.
struct RowBand {
  int first = 0;
  int count = 0;
  bool operator==(const RowBand&) const = default;
};

class ScreenChange {
 public:
  // The bands of changed rows, from the top: the whole frame at the first look and after
  // a change of mode, palette or text; none when nothing changed. Bands closer than a
  // few rows are joined, since each one costs an upload of its own.
  const std::vector<RowBand>& Update(const Machine& machine);

 private:
  static constexpr int kJoinedGap = 8;

  void Add(int first, int count);

  bool seen_ = false;
  VideoMode mode_ = VideoMode::Text80x25;
  uint64_t dacGeneration_ = 0;
  uint64_t textGeneration_ = 0;
  uint64_t pixelGeneration_ = 0;
  bool cursorShown_ = false;
  int cursorColumn_ = 0;
  int cursorRow_ = 0;
  AlignedBytes pixels_{Video::kScreenBytes};
  std::vector<RowBand> bands_;
};

}  // namespace verox
