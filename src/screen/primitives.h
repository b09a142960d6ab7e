#pragma once
// The screen primitives: every pixel of the desktop is drawn through these. Screen
// coordinates run from x 1 (left) to 640 and from y 1 (bottom) to 480 (top); pixel (x, y)
// is byte (480 - y) * 640 + (x - 1) of video memory. Pixels outside the screen are not
// drawn; reading one gives colour 0. While the display's clip is on (screen/clipping.h),
// pixels outside its rectangles are not drawn either.
//
// Video memory is linear here, so the primitives need no bank switches; the bank window
// is still there for the background cache, which stores the screen bank by bank.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/shell.h"

namespace verox {

void PutPixel(Shell& shell, int x, int y, int colour);
// Every pixel with x1 <= x <= x2 and y1 <= y <= y2, clipped; nothing when the corners cross.
void FillRect(Shell& shell, int x1, int y1, int x2, int y2, int colour);
// Byte k of `pixels` (from 0) goes to (x + k, y); with `transparent`, bytes 16 are skipped.
void PutRow(Shell& shell, int x, int y, std::string_view pixels, bool transparent);
// The `count` pixels from (x, y) on, bit k of `bits` for (x + k, y): colour `ones` where
// it is set, `zeros` where it is clear; a colour below 0 leaves those pixels as they are.
void PutBits(Shell& shell, int x, int y, unsigned bits, int count, int zeros, int ones);
// The n + 1 colours of (x, y) to (x + n, y).
std::string GetRow(Shell& shell, int x, int y, int n);
int GetPixel(Shell& shell, int x, int y);
// Every byte of the five banks, bank by bank through the window; the window ends on bank 4.
void ClearScreen(Shell& shell, int colour);
// The video window shows bank n (a video BIOS call).
void SelectBank(Shell& shell, int bank);

}  // namespace verox
