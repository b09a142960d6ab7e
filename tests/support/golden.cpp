/*
 * Compares a frame with its stored PNG and returns an empty text only for a match. The outcome
 * also decides the files: a missing reference writes a candidate, a difference writes the actual
 * frame, and a match removes both. The short overload only supplies the source tree's golden
 * folder.
 */
#include "support/golden.h"

#include "frontend/png_io.h"

namespace verox::testing {

namespace fs = std::filesystem;

namespace {

// Where the first pixel differs, or empty when the frames are alike.
std::string Difference(const Frame& golden, const Frame& frame) {
  // Must come before the loop, which indexes both pixel arrays with the frame's count.
  if (golden.width != frame.width || golden.height != frame.height) {
    return "size differs: " + std::to_string(frame.width) + " x " + std::to_string(frame.height) +
           " against " + std::to_string(golden.width) + " x " + std::to_string(golden.height);
  }
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    if (golden.pixels[i] != frame.pixels[i]) {
      // Pixels lie row by row: in a frame 3 wide, index 4 is x 4 % 3 = 1, y 4 / 3 = 1.
      return "first difference at x " + std::to_string(i % frame.width) + ", y " +
             std::to_string(i / frame.width) + " (from the top)";
    }
  }
  return {};
}

}  // namespace

std::string CompareWithGolden(const Frame& frame, const std::string& name) {
  return CompareWithGolden(frame, name, fs::path(VEROX_SOURCE_DIR) / "tests" / "golden");
}

std::string CompareWithGolden(const Frame& frame, const std::string& name, const fs::path& folder) {
  const fs::path reference = folder / (name + ".png");
  const fs::path candidate = folder / (name + "-CANDIDATE.png");
  const fs::path actual = folder / (name + "-ACTUAL.png");
  std::error_code ec;
  if (!fs::exists(reference)) {
    WritePng(frame, candidate);
    return "no golden screen " + reference.filename().string() + " yet: look at " +
           candidate.filename().string() + " and move it into place to accept it";
  }
  const std::string difference = Difference(ReadPng(reference), frame);
  if (difference.empty()) {
    // With ec, a failed removal does not throw and the match still stands.
    fs::remove(candidate, ec);
    fs::remove(actual, ec);
    return {};
  }
  WritePng(frame, actual);
  return difference + "; the frame is in " + actual.filename().string();
}

}  // namespace verox::testing
