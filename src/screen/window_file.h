#pragma once
// Memory images of the video window, the files of the background cache:
//
//   byte 0     FDh
//   bytes 1-2  segment of the memory saved (A000h), little-endian
//   bytes 3-4  offset within the segment, little-endian
//   bytes 5-6  number of data bytes that follow, little-endian
//   bytes 7-   the data
//
// Every access stays inside the 64 KiB window of the bank shown: what would run past
// its end is left out.

#include <string>
#include <string_view>

#include "core/shell.h"

namespace verox {

// The image of `length` bytes of the window from `offset` on (fewer at the window's end).
std::string WindowImage(Shell& shell, int offset, int length);
// An image's data into the window from `offset` on, whatever offset the image names. An
// image without the FDh header puts nothing.
void PutWindowImage(Shell& shell, std::string_view image, int offset);

void SaveWindowBytes(Shell& shell, std::string_view dosPath, int offset, int length);
// 53 when the file is missing.
void LoadWindowBytes(Shell& shell, std::string_view dosPath, int offset);

}  // namespace verox
