/*
 * Renders the machine's screen into 32-bit host pixels. RenderRows does the work and RenderScreen
 * asks it for every row: it fits the frame to the mode, looks colours up in a palette built from
 * the DAC, then lays the driver's cursor on top. That order matters, since the cursor is drawn
 * into the frame itself and goes away only when the rows under it are rendered again.
 */
#include "frontend/screen_render.h"

#include <algorithm>

#include "platform/machine.h"
#include "platform/rom_font.h"

namespace verox {
namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// The driver's arrow, 11 x 16: 'X' outline, '.' fill.
constexpr const char* kArrow[16] = {
    "X          ", "XX         ", "X.X        ", "X..X       ", "X...X      ", "X....X     ",
    "X.....X    ", "X......X   ", "X.......X  ", "X........X ", "X.....XXXXX", "X..X..X    ",
    "X.X X..X   ", "XX  X..X   ", "     X..X  ", "      XX   ",
};

// Rows first to first + count - 1 of a picture of one byte per pixel.
void RenderIndexed(const uint8_t* source, const std::array<uint32_t, 256>& palette, Frame& frame,
                   int first, int count) {
  // One index serves both buffers, so the source must have the frame's width and no padding
  // between its rows.
  const auto begin = static_cast<size_t>(first) * frame.width;
  const auto end = begin + static_cast<size_t>(count) * frame.width;
  for (size_t i = begin; i < end; ++i) frame.pixels[i] = palette[source[i]];
}

void RenderText(const Video& video, const std::array<uint32_t, 256>& palette, Frame& frame) {
  const auto& font = RomFont();
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const TextCell& cell = video.text().Cell(row, column);
      // The low four bits pick the foreground, the high four the background: attribute 0x1F is
      // colour 15 on colour 1.
      const uint32_t fg = palette[cell.attribute & 0x0F];
      const uint32_t bg = palette[(cell.attribute >> 4) & 0x0F];
      const RomGlyph& glyph = font[cell.character];
      for (int line = 0; line < 16; ++line) {
        uint32_t* out = &frame.pixels[static_cast<size_t>((row - 1) * 16 + line) * frame.width +
                                      (column - 1) * 8];
        // The top bit of a glyph line is its leftmost pixel.
        for (int bit = 0; bit < 8; ++bit) out[bit] = (glyph[line] & (0x80 >> bit)) ? fg : bg;
      }
    }
  }
}

// The arrow where it crosses frame rows first to end - 1.
void OverlayArrow(Frame& frame, int x, int y, int first, int end) {
  for (int row = 0; row < kDriverArrowRows; ++row) {
    for (int col = 0; kArrow[row][col] != '\0'; ++col) {
      const char c = kArrow[row][col];
      const int px = x + col;
      const int py = y + row;
      // Blanks in the shape are transparent. Rows outside first to end - 1 are skipped because
      // they were not redrawn and still hold what was there; the other tests cut the arrow at the
      // frame's edges.
      if (c == ' ' || px < 0 || py < first || px >= frame.width || py >= end) continue;
      frame.pixels[static_cast<size_t>(py) * frame.width + px] = c == 'X' ? kBlack : kWhite;
    }
  }
}

void OverlayTextCursor(Frame& frame, int column, int row) {
  // Driver positions count in 640 x 480 whatever the mode, so column 100 falls in cell 12 (x = 96)
  // and row 240 in text row 12 (y = 192). The clamps keep a position outside the screen in an edge
  // cell.
  const int cellX = std::clamp(column / 8, 0, TextScreen::kColumns - 1) * 8;
  const int cellY =
      std::clamp(row * TextScreen::kRows / Video::kHeight, 0, TextScreen::kRows - 1) * 16;
  for (int line = 0; line < 16; ++line) {
    for (int bit = 0; bit < 8; ++bit) {
      uint32_t& p = frame.pixels[static_cast<size_t>(cellY + line) * frame.width + cellX + bit];
      // Inverts the colour and keeps alpha opaque. Drawing it twice would undo it, so the cell
      // must have been freshly rendered.
      p = kBlack | (~p & 0x00FFFFFF);
    }
  }
}

}  // namespace

uint32_t HostColour(Rgb6 c) {
  // Repeating the top two bits at the bottom reaches the full range: 63 gives 255, 32 gives 130, 0
  // stays 0. A shift alone would stop at 252.
  const auto scale = [](uint8_t v) { return static_cast<uint32_t>((v << 2) | (v >> 4)); };
  return kBlack | (scale(c.r) << 16) | (scale(c.g) << 8) | scale(c.b);
}

std::array<uint32_t, 256> HostPalette(const Dac& dac) {
  std::array<uint32_t, 256> palette{};
  for (int i = 0; i < 256; ++i) palette[i] = HostColour(dac.Entry(i));
  return palette;
}

FrameSize FrameSizeOf(VideoMode mode) {
  switch (mode) {
    case VideoMode::Text80x25:
      return {TextScreen::kColumns * 8, TextScreen::kRows * 16};
    case VideoMode::Vga320x200x256:
      return {320, 200};
    case VideoMode::Vga640x480x16:
    case VideoMode::Vesa640x480x256:
      break;
  }
  return {Video::kWidth, Video::kHeight};
}

bool DriverCursorDrawn(const Machine& machine) {
  // A DOS mouse driver draws its cursor in the text and VGA modes it knows; in the VESA
  // mode the shell draws its own, and the driver's would stand beside it.
  return machine.mouse().cursorShown() && machine.video().mode() != VideoMode::Vesa640x480x256;
}

int DriverArrowTop(int driverRow, int frameHeight) {
  // Multiplied before the division to keep the precision: driver row 240 is row 100 of a 200-row
  // frame.
  return driverRow * frameHeight / Video::kHeight;
}

void RenderScreen(const Machine& machine, Frame& frame) {
  RenderRows(machine, frame, 0, FrameSizeOf(machine.video().mode()).height);
}

void RenderRows(const Machine& machine, Frame& frame, int first, int count) {
  const Video& video = machine.video();
  const FrameSize size = FrameSizeOf(video.mode());
  const auto pixels = static_cast<size_t>(size.width) * size.height;
  // A frame of another size has no usable rows to keep, and the text cursor's inversion needs
  // fresh cells, so the requested band is widened to the whole picture.
  if (frame.width != size.width || frame.height != size.height || frame.pixels.size() != pixels ||
      video.mode() == VideoMode::Text80x25) {
    frame.width = size.width;
    frame.height = size.height;
    frame.pixels.resize(pixels);
    first = 0;
    count = size.height;
  }
  first = std::clamp(first, 0, size.height);
  // Depends on the clamped first: rows 470 and 20 on from it in a 480-row frame become 10 rows.
  count = std::clamp(count, 0, size.height - first);
  // Rows outside the band keep the colours they were drawn with, so a caller has to ask for the
  // whole frame after a palette change.
  const auto palette = HostPalette(video.dac());
  switch (video.mode()) {
    case VideoMode::Text80x25:
      RenderText(video, palette, frame);
      break;
    case VideoMode::Vga320x200x256:
    case VideoMode::Vesa640x480x256:
      RenderIndexed(video.memory().data(), palette, frame, first, count);
      break;
    case VideoMode::Vga640x480x16:
      RenderIndexed(video.sixteenColour().data(), palette, frame, first, count);
      break;
  }
  const MouseDriver& mouse = machine.mouse();
  if (!DriverCursorDrawn(machine)) return;
  if (video.mode() == VideoMode::Text80x25) {
    OverlayTextCursor(frame, mouse.column(), mouse.row());
  } else {
    // The arrow's left edge scales with the frame's width as its top does with the height: driver
    // column 300 is x = 150 in a 320-pixel frame.
    OverlayArrow(frame, mouse.column() * frame.width / Video::kWidth,
                 DriverArrowTop(mouse.row(), frame.height), first, first + count);
  }
}

}  // namespace verox
