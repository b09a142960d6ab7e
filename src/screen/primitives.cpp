/*
 * Draws into and reads from linear video memory in screen coordinates that count from 1 at the
 * bottom left. The drawing calls first cut their area to the screen, then either draw at once or,
 * while the clip is on, draw the part inside each clip rectangle. The inner helpers do no bounds
 * checks of their own apart from FillUnclipped, so they rely on that cutting. SelectBank and
 * ClearScreen work through the bank window instead and pay no heed to the clip.
 */
#include "screen/primitives.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/machine.h"
#include "screen/machine_code.h"

namespace verox {
namespace {

constexpr int kWidth = Video::kWidth;
constexpr int kHeight = Video::kHeight;

bool OnScreen(int x, int y) {
  return x >= 1 && x <= kWidth && y >= 1 && y <= kHeight;
}

// Memory starts with the top line: y 480 is at offset 0, y 1 at 479 * 640 = 306560. The caller
// must pass a y from 1 to 480.
uint8_t* Line(Shell& shell, int y) {
  return shell.machine.video().memory().data() + static_cast<size_t>(kHeight - y) * kWidth;
}

// Line y for reading: through the const memory, so reading leaves the pixel generation
// where it was.
const uint8_t* ReadLine(const Shell& shell, int y) {
  return std::as_const(shell.machine.video()).memory().data() +
         static_cast<size_t>(kHeight - y) * kWidth;
}

const ScreenClip& Clip(const Shell& shell) {
  return shell.state.display.clip;
}

// Runs `draw(first, last)` for each stretch of columns of line y that the clip lets
// through within first to last.
template <typename Draw>
void ForClippedStretches(const Shell& shell, int y, int first, int last, Draw draw) {
  for (const ScreenRect& r : Clip(shell).rects) {
    // Rectangle edges are inclusive, and bottom is the smaller y. A stretch covered by two
    // rectangles is drawn twice.
    if (y < r.bottom || y > r.top) continue;
    const int from = std::max(first, r.left), to = std::min(last, r.right);
    if (from <= to) draw(from, to);
  }
}

void FillUnclipped(Shell& shell, int x1, int y1, int x2, int y2, int colour) {
  x1 = std::max(x1, 1);
  x2 = std::min(x2, kWidth);
  y1 = std::max(y1, 1);
  y2 = std::min(y2, kHeight);
  if (x2 < x1 || y2 < y1) return;
  if (x1 == 1 && x2 == kWidth) {  // whole lines lie next to each other in memory
    // The block starts at y2 because the upper line has the lower address.
    std::memset(Line(shell, y2), static_cast<uint8_t>(colour),
                static_cast<size_t>(y2 - y1 + 1) * kWidth);
    return;
  }
  for (int y = y2; y >= y1; --y) {
    std::memset(Line(shell, y) + x1 - 1, static_cast<uint8_t>(colour),
                static_cast<size_t>(x2 - x1 + 1));
  }
}

// Columns first to last (on the screen) of the row whose byte 0 goes to (x, y).
void PutRowPart(Shell& shell, int x, int y, std::string_view pixels, int first, int last,
                bool transparent) {
  uint8_t* line = Line(shell, y);
  if (!transparent) {
    // With x = -4 and first = 1 the copy starts at byte 5, the one that belongs in column 1.
    std::memcpy(line + first - 1, pixels.data() + (first - x),
                static_cast<size_t>(last - first + 1));
    return;
  }
  // A select rather than a branch: the compiler makes it a few vector instructions.
  const auto* from = reinterpret_cast<const uint8_t*>(pixels.data()) + (first - x);
  uint8_t* to = line + first - 1;
  for (int k = 0; k <= last - first; ++k) to[k] = from[k] != 16 ? from[k] : to[k];
}

// Columns first to last (on the screen) of the bits whose bit 0 goes to (x, y).
void PutBitsPart(Shell& shell, int x, int y, unsigned bits, int first, int last, int zeros,
                 int ones) {
  uint8_t* line = Line(shell, y);
  for (int px = first; px <= last; ++px) {
    // The shift must stay below the width of `unsigned`, so `count` may not exceed its number of
    // bits.
    const int colour = (bits >> (px - x)) & 1U ? ones : zeros;
    if (colour >= 0) line[px - 1] = static_cast<uint8_t>(colour);
  }
}

}  // namespace

void PutPixel(Shell& shell, int x, int y, int colour) {
  if (!OnScreen(x, y)) return;
  if (Clip(shell).on) {
    bool inside = false;
    // A stretch of one column: the callback runs if some rectangle holds the pixel.
    ForClippedStretches(shell, y, x, x, [&](int, int) { inside = true; });
    if (!inside) return;
  }
  Line(shell, y)[x - 1] = static_cast<uint8_t>(colour);
}

void FillRect(Shell& shell, int x1, int y1, int x2, int y2, int colour) {
  if (!Clip(shell).on) {
    FillUnclipped(shell, x1, y1, x2, y2, colour);
    return;
  }
  // With the clip on and no rectangles, nothing is drawn. Where a rectangle misses the area the
  // corners cross, and FillUnclipped returns.
  for (const ScreenRect& r : Clip(shell).rects) {
    FillUnclipped(shell, std::max(x1, r.left), std::max(y1, r.bottom), std::min(x2, r.right),
                  std::min(y2, r.top), colour);
  }
}

void PutRow(Shell& shell, int x, int y, std::string_view pixels, bool transparent) {
  if (y < 1 || y > kHeight) return;
  const int first = std::max(1, x);
  const int last = std::min(kWidth, x + static_cast<int>(pixels.size()) - 1);
  // Also catches an empty `pixels`, for which last is at most x - 1.
  if (last < first) return;
  if (!Clip(shell).on) {
    PutRowPart(shell, x, y, pixels, first, last, transparent);
    return;
  }
  ForClippedStretches(shell, y, first, last, [&](int from, int to) {
    PutRowPart(shell, x, y, pixels, from, to, transparent);
  });
}

void PutBits(Shell& shell, int x, int y, unsigned bits, int count, int zeros, int ones) {
  if (y < 1 || y > kHeight) return;
  const int first = std::max(1, x);
  // No test for an empty range is needed: the loop in PutBitsPart and the from <= to check both
  // skip it.
  const int last = std::min(kWidth, x + count - 1);
  if (!Clip(shell).on) {
    PutBitsPart(shell, x, y, bits, first, last, zeros, ones);
    return;
  }
  ForClippedStretches(shell, y, first, last, [&](int from, int to) {
    PutBitsPart(shell, x, y, bits, from, to, zeros, ones);
  });
}

std::string GetRow(Shell& shell, int x, int y, int n) {
  // A negative n gives an empty string; positions off the screen keep the 0 set here.
  std::string row(static_cast<size_t>(std::max(0, n + 1)), '\0');
  if (y < 1 || y > kHeight) return row;
  const uint8_t* line = ReadLine(shell, y);
  for (int k = 0; k <= n; ++k) {
    const int px = x + k;
    if (px >= 1 && px <= kWidth) row[k] = static_cast<char>(line[px - 1]);
  }
  return row;
}

int GetPixel(Shell& shell, int x, int y) {
  if (!OnScreen(x, y)) return 0;
  return ReadLine(shell, y)[x - 1];
}

void SelectBank(Shell& shell, int bank) {
  Registers& regs = shell.state.bridge.registerBlock;
  // VESA function 4F05h with bx 0 sets the position of window A to the bank in dx. The call uses
  // the shell's shared register block, so earlier values of ax, bx and dx there are lost.
  regs.ax = 0x4F05;
  regs.bx = 0;
  regs.dx = static_cast<uint16_t>(bank);
  VideoCall(shell, 0x10);
  shell.state.display.currentBank = static_cast<int16_t>(bank);
}

void ClearScreen(Shell& shell, int colour) {
  for (int bank = 0; bank < Video::kBanks; ++bank) {
    SelectBank(shell, bank);
    // Fetched after SelectBank on every pass, so that it belongs to the bank just chosen.
    auto window = shell.machine.video().window();
    std::fill(window.begin(), window.end(), static_cast<uint8_t>(colour));
  }
}

}  // namespace verox
