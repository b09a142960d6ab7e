/*
 * Draws lines, boxes, text and pictures into the 16-colour pixel buffer, which is fetched from the
 * machine anew on use, so nothing is kept between calls. Apart from clearing, every shape ends in
 * Vga16Pixel, which alone does the clipping and the turn from bottom-up coordinates to a buffer
 * position. The drawing functions only cut a colour to its low four bits; a desktop colour has to
 * go through Vga16ColourOf first, or theme colour 250 would come out as 10.
 */
#include "system/vga16_screen.h"

#include <algorithm>
#include <cstdlib>

#include "platform/machine.h"
#include "platform/rom_font.h"

namespace verox {
namespace {

// The 16 standard colours as the VGA DAC holds them after a mode set (6 bits each).
constexpr int kStandard[16][3] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                                  {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
                                  {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                                  {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};

}  // namespace

void Vga16Clear(Shell& shell) {
  const std::span<uint8_t> pixels = shell.machine.video().sixteenColour();
  std::fill(pixels.begin(), pixels.end(), 0);
}

void Vga16Pixel(Shell& shell, int x, int y, int colour) {
  if (x < 1 || x > Video::kWidth || y < 1 || y > Video::kHeight) return;
  // The buffer starts with the top row: (1, 480) is index 0 and (640, 1) is 479 * 640 + 639 =
  // 307199.
  shell.machine.video()
      .sixteenColour()[static_cast<std::size_t>(Video::kHeight - y) * Video::kWidth + (x - 1)] =
      static_cast<uint8_t>(colour & 15);
}

// Bresenham's line for any direction, both ends included. Both tests use the error doubled before
// either step, so one pass can move diagonally. From (1, 1) to (4, 2) it sets (1, 1), (2, 1), (3,
// 2) and (4, 2).
void Vga16Line(Shell& shell, int x1, int y1, int x2, int y2, int colour) {
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  for (int error = dx + dy;;) {
    Vga16Pixel(shell, x1, y1, colour);
    if (x1 == x2 && y1 == y2) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void Vga16Box(Shell& shell, int x1, int y1, int x2, int y2, int colour) {
  Vga16Line(shell, x1, y1, x2, y1, colour);
  Vga16Line(shell, x2, y1, x2, y2, colour);
  Vga16Line(shell, x2, y2, x1, y2, colour);
  Vga16Line(shell, x1, y2, x1, y1, colour);
}

void Vga16Fill(Shell& shell, int x1, int y1, int x2, int y2, int colour) {
  // Sorting must come before the clamping below, which takes the first corner as the lower one. A
  // box wholly outside leaves the loops empty.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  for (int y = std::max(y1, 1); y <= std::min(y2, Video::kHeight); ++y) {
    for (int x = std::max(x1, 1); x <= std::min(x2, Video::kWidth); ++x)
      Vga16Pixel(shell, x, y, colour);
  }
}

void Vga16Print(Shell& shell, int row, int column, std::string_view text, int colour) {
  const auto& font = RomFont();
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast keeps characters above 127 from becoming negative indexes where char is signed.
    const RomGlyph& glyph = font[static_cast<unsigned char>(text[i])];
    const int left = (column - 1 + static_cast<int>(i)) * 8 + 1;
    const int top = Video::kHeight - (row - 1) * 16;
    for (int line = 0; line < 16; ++line) {
      for (int bit = 0; bit < 8; ++bit) {
        if (glyph[line] & (0x80 >> bit)) Vga16Pixel(shell, left + bit, top - line, colour);
      }
    }
  }
}

void Vga16Picture(Shell& shell, const Pg2Picture& picture, int x, int y) {
  for (int row = 0; row < picture.height; ++row) {
    for (int column = 0; column < picture.width; ++column) {
      // Row 0 is the picture's top, hence y + height - 1. Transparency is tested on the full byte,
      // before Vga16Pixel cuts it to four bits.
      const uint8_t colour = picture.pixels[static_cast<std::size_t>(row) * picture.width + column];
      if (colour != kPg2Transparent)
        Vga16Pixel(shell, x + column, y + picture.height - 1 - row, colour);
    }
  }
}

int Vga16ColourOf(const Shell& shell, int desktopColour) {
  if (desktopColour < 250 || desktopColour > 254) return desktopColour & 15;
  // Palette rows and components count from 1, so 250 is row 1. The smallest sum of squared
  // differences wins, and a tie keeps the lower number: (40, 40, 40) is 12 away from colour 7 and
  // 1083 from colour 8, giving 7.
  const auto& theme = shell.state.palette[desktopColour - 249];
  int best = 0;
  long bestDistance = -1;
  for (int c = 0; c < 16; ++c) {
    long distance = 0;
    for (int k = 0; k < 3; ++k) {
      const long d = theme[k + 1] - kStandard[c][k];
      distance += d * d;
    }
    if (bestDistance < 0 || distance < bestDistance) {
      best = c;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace verox
