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

void RenderIndexed(const uint8_t* source, int width, int height,
                   const std::array<uint32_t, 256>& palette, Frame& frame) {
  frame.width = width;
  frame.height = height;
  frame.pixels.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < frame.pixels.size(); ++i) frame.pixels[i] = palette[source[i]];
}

void RenderText(const Video& video, const std::array<uint32_t, 256>& palette, Frame& frame) {
  frame.width = TextScreen::kColumns * 8;
  frame.height = TextScreen::kRows * 16;
  frame.pixels.resize(static_cast<size_t>(frame.width) * frame.height);
  const auto& font = RomFont();
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const TextCell& cell = video.text().Cell(row, column);
      const uint32_t fg = palette[cell.attribute & 0x0F];
      const uint32_t bg = palette[(cell.attribute >> 4) & 0x0F];
      const RomGlyph& glyph = font[cell.character];
      for (int line = 0; line < 16; ++line) {
        uint32_t* out = &frame.pixels[static_cast<size_t>((row - 1) * 16 + line) * frame.width +
                                      (column - 1) * 8];
        for (int bit = 0; bit < 8; ++bit) out[bit] = (glyph[line] & (0x80 >> bit)) ? fg : bg;
      }
    }
  }
}

void OverlayArrow(Frame& frame, int x, int y) {
  for (int row = 0; row < 16; ++row) {
    for (int col = 0; kArrow[row][col] != '\0'; ++col) {
      const char c = kArrow[row][col];
      const int px = x + col;
      const int py = y + row;
      if (c == ' ' || px < 0 || py < 0 || px >= frame.width || py >= frame.height) continue;
      frame.pixels[static_cast<size_t>(py) * frame.width + px] = c == 'X' ? kBlack : kWhite;
    }
  }
}

void OverlayTextCursor(Frame& frame, int column, int row) {
  const int cellX = std::clamp(column / 8, 0, TextScreen::kColumns - 1) * 8;
  const int cellY =
      std::clamp(row * TextScreen::kRows / Video::kHeight, 0, TextScreen::kRows - 1) * 16;
  for (int line = 0; line < 16; ++line) {
    for (int bit = 0; bit < 8; ++bit) {
      uint32_t& p = frame.pixels[static_cast<size_t>(cellY + line) * frame.width + cellX + bit];
      p = kBlack | (~p & 0x00FFFFFF);
    }
  }
}

}  // namespace

uint32_t HostColour(Rgb6 c) {
  const auto scale = [](uint8_t v) { return static_cast<uint32_t>((v << 2) | (v >> 4)); };
  return kBlack | (scale(c.r) << 16) | (scale(c.g) << 8) | scale(c.b);
}

std::array<uint32_t, 256> HostPalette(const Dac& dac) {
  std::array<uint32_t, 256> palette{};
  for (int i = 0; i < 256; ++i) palette[i] = HostColour(dac.Entry(i));
  return palette;
}

void RenderScreen(const Machine& machine, Frame& frame) {
  const Video& video = machine.video();
  const auto palette = HostPalette(video.dac());
  switch (video.mode()) {
    case VideoMode::Text80x25:
      RenderText(video, palette, frame);
      break;
    case VideoMode::Vga320x200x256:
      RenderIndexed(video.memory().data(), 320, 200, palette, frame);
      break;
    case VideoMode::Vga640x480x16:
      RenderIndexed(video.sixteenColour().data(), Video::kWidth, Video::kHeight, palette, frame);
      break;
    case VideoMode::Vesa640x480x256:
      RenderIndexed(video.memory().data(), Video::kWidth, Video::kHeight, palette, frame);
      break;
  }
  const MouseDriver& mouse = machine.mouse();
  // A DOS mouse driver draws its cursor in the text and VGA modes it knows; in the VESA
  // mode the shell draws its own, and the driver's would stand beside it.
  if (!mouse.cursorShown() || video.mode() == VideoMode::Vesa640x480x256) return;
  if (video.mode() == VideoMode::Text80x25) {
    OverlayTextCursor(frame, mouse.column(), mouse.row());
  } else {
    OverlayArrow(frame, mouse.column() * frame.width / Video::kWidth,
                 mouse.row() * frame.height / Video::kHeight);
  }
}

}  // namespace verox
