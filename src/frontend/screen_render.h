#pragma once
// Turns what the machine's screen shows into host pixels: video memory through the DAC
// in the graphics modes, the text screen through the character generator in text
// mode, and the driver's own mouse cursor while the driver shows it (in text mode and the
// VGA modes; not in the VESA mode, where the shell draws its own).

#include <array>
#include <cstdint>
#include <vector>

#include "platform/dac.h"
#include "platform/video.h"

namespace verox {

class Machine;

// 0xAARRGGBB pixels, line after line from the top.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// A 6-bit DAC entry as a 32-bit host colour (each component scaled to 0-255).
uint32_t HostColour(Rgb6 colour);
std::array<uint32_t, 256> HostPalette(const Dac& dac);

// Graphics modes: 640 x 480 (mode 13h: 320 x 200); text mode: 640 x 400.
struct FrameSize {
  int width = 0;
  int height = 0;
};
FrameSize FrameSizeOf(VideoMode mode);

// Whether the driver's own cursor is in the picture.
bool DriverCursorDrawn(const Machine& machine);
// The frame rows the driver's own arrow covers at a driver row, from its top.
inline constexpr int kDriverArrowRows = 16;
int DriverArrowTop(int driverRow, int frameHeight);

void RenderScreen(const Machine& machine, Frame& frame);
// Only the frame rows first to first + count - 1 of a graphics mode, into a frame that
// holds the rest from before; a frame of another size, and text mode, are made whole.
void RenderRows(const Machine& machine, Frame& frame, int first, int count);

}  // namespace verox
