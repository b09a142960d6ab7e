/*
 * Moves frames between memory and PNG files through libpng's simplified API. Both readers start at
 * BeginRead, which parses only the header; after it the image has to be either finished or freed,
 * because libpng holds its read state behind the struct. A libpng failure becomes an exception
 * that carries the file name and libpng's own message.
 */
#include "frontend/png_io.h"

#include <png.h>

#include <cstring>
#include <stdexcept>

namespace verox {

void WritePng(const Frame& frame, const std::filesystem::path& file) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(frame.width);
  image.height = static_cast<png_uint_32>(frame.height);
  image.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB words in little-endian memory
  if (!png_image_write_to_file(&image, file.c_str(), 0, frame.pixels.data(), 0, nullptr)) {
    throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
  }
}

namespace {

// The image with its header read (png_image_free releases it).
png_image BeginRead(const std::filesystem::path& file) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) {
    throw std::runtime_error("cannot read " + file.string() + ": " + image.message);
  }
  return image;
}

}  // namespace

PngSize ReadPngSize(const std::filesystem::path& file) {
  png_image image = BeginRead(file);
  png_image_free(&image);
  // Freeing drops libpng's internal state only; width and height are plain fields and stay
  // readable.
  return {image.width, image.height};
}

Frame ReadPng(const std::filesystem::path& file) {
  png_image image = BeginRead(file);
  // Checked on the header's numbers before the pixel buffer is allocated: at the limit a frame
  // takes 8192 * 8192 * 4 bytes = 256 MiB.
  constexpr png_uint_32 kMaxSide = 8192;
  if (image.width > kMaxSide || image.height > kMaxSide) {
    png_image_free(&image);
    throw std::runtime_error(file.string() +
                             ": picture too large (more than 8192 pixels on a side)");
  }
  image.format = PNG_FORMAT_BGRA;
  Frame frame;
  frame.width = static_cast<int>(image.width);
  frame.height = static_cast<int>(image.height);
  frame.pixels.resize(static_cast<size_t>(frame.width) * frame.height);
  // Stride 0 means rows packed without gaps, as Frame holds them. The call releases the read state
  // whether it succeeds or fails, so no png_image_free follows.
  if (!png_image_finish_read(&image, nullptr, frame.pixels.data(), 0, nullptr)) {
    throw std::runtime_error("cannot read " + file.string() + ": " + image.message);
  }
  return frame;
}

void WriteScreenshot(const Machine& machine, const std::filesystem::path& file) {
  Frame frame;
  RenderScreen(machine, frame);
  WritePng(frame, file);
}

}  // namespace verox
