#pragma once
// PNG files of frames (screenshots, golden screens, picture conversion).

#include <cstdint>
#include <filesystem>

#include "frontend/screen_render.h"

namespace verox {

// Throws std::runtime_error with a one-line reason when the file cannot be written/read.
void WritePng(const Frame& frame, const std::filesystem::path& file);
Frame ReadPng(const std::filesystem::path& file);

// The size in a PNG file's header, read without decoding the picture.
struct PngSize {
  int64_t width = 0;
  int64_t height = 0;
};
PngSize ReadPngSize(const std::filesystem::path& file);

// The machine's screen as it is seen now.
void WriteScreenshot(const Machine& machine, const std::filesystem::path& file);

}  // namespace verox
