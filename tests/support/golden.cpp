#include "support/golden.h"

#include <filesystem>

#include "frontend/png_io.h"

namespace verox::testing {

std::string CompareWithGolden(const Frame& frame, const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(VEROX_SOURCE_DIR) / "tests" / "golden";
  const std::filesystem::path reference = folder / (name + ".png");
  if (!std::filesystem::exists(reference)) {
    WritePng(frame, reference);
    return "no golden screen " + reference.filename().string() + " yet; a candidate was written";
  }
  const Frame golden = ReadPng(reference);
  std::string difference;
  if (golden.width != frame.width || golden.height != frame.height) {
    difference = "size differs";
  } else {
    for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
      if (golden.pixels[i] != frame.pixels[i]) {
        difference = "first difference at x " + std::to_string(i % frame.width) + ", y " +
                     std::to_string(i / frame.width) + " (from the top)";
        break;
      }
    }
  }
  if (!difference.empty()) WritePng(frame, folder / (name + "-ACTUAL.png"));
  return difference;
}

}  // namespace verox::testing
