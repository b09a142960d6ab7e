#pragma once
// A PNG file of a frame without compression: its image data in stored deflate blocks,
// for a build that has no zlib (the browser's). The file is larger than a compressed
// one (three bytes a pixel) but any PNG reader takes it.

#include <string>

#include "frontend/screen_render.h"

namespace verox {

// The bytes of an 8-bit RGB PNG file of the frame.
std::string StoredPng(const Frame& frame);

}  // namespace verox
