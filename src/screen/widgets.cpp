/*
 * Builds bevels, check boxes and other small controls out of filled rectangles, and leaves button
 * faces to the current frame style. The rectangles overlap, so the order of the fills decides
 * which colour a shared corner or edge keeps. With y upwards, y + h is the top edge.
 */
#include "screen/widgets.h"

#include "screen/cursor.h"
#include "screen/frame_style.h"
#include "screen/mouse.h"
#include "screen/primitives.h"

namespace verox {
namespace {

constexpr int kBlack = 0;
constexpr int kGreen = 2;
constexpr int kLightGrey = 7;
constexpr int kDarkGrey = 8;
constexpr int kWhite = 15;
constexpr int kFlat = 252;

}  // namespace

void DrawBevel(Shell& shell, int x1, int y1, int x2, int y2, int style) {
  int a = kFlat;
  int b = kFlat;
  if (style == kBevelRaised) {
    a = kBlack;
    b = kWhite;
  } else if (style == kBevelSunken) {
    a = kWhite;
    b = kBlack;
  }
  HideCursor(shell);
  FillRect(shell, x1, y1, x2, y1, a);
  FillRect(shell, x2, y1, x2, y2, a);
  // The second colour comes last and so takes three corners; only (x2, y1) keeps the first.
  FillRect(shell, x1, y1, x1, y2, b);
  FillRect(shell, x1, y2, x2, y2, b);
  ShowCursor(shell);
}

void DrawButtonFace(Shell& shell, int x, int y, int w, int h) {
  HideCursorWhenReady(shell);
  CurrentFrameStyle(shell).drawFace(shell, x, y, w, h);
  ShowCursorWhenReady(shell);
}

void PressButton(Shell& shell, int x, int y, int w, int h) {
  const FrameStyle& style = CurrentFrameStyle(shell);
  HideCursor(shell);
  style.drawPressed(shell, x, y, w, h);
  // Blocks here with the cursor still hidden until the button is up.
  WaitLeftRelease(shell);
  style.drawReleased(shell, x, y, w, h);
  ShowCursor(shell);
}

void DrawCheckBox(Shell& shell, int x, int y, int state) {
  // Hidden before GetPixel below, so that it reads the background and not the cursor.
  HideCursorWhenReady(shell);
  int light = kWhite;
  if (state == kCheckBoxRaised || state == kCheckBoxPressed) {
    // Light edges would vanish on a white background; they turn grey there.
    light = GetPixel(shell, x - 1, y - 1) == kWhite ? kLightGrey : kWhite;
  }
  int topLeft = kBlack;
  int bottomRight = kBlack;
  if (state == kCheckBoxRaised) {
    topLeft = light;
  } else if (state == kCheckBoxPressed) {
    bottomRight = light;
  }
  FillRect(shell, x, y, x + 10, y + 10, kLightGrey);
  FillRect(shell, x, y + 10, x + 10, y + 10, topLeft);
  FillRect(shell, x, y, x, y + 10, topLeft);
  // Drawn after the top and left edges, these two take the corners (x, y) and (x + 10, y + 10).
  FillRect(shell, x, y, x + 10, y, bottomRight);
  FillRect(shell, x + 10, y, x + 10, y + 10, bottomRight);
  ShowCursorWhenReady(shell);
}

void DrawSwatch(Shell& shell, int x, int y, int colour) {
  DrawBevel(shell, x, y, x + 22, y + 22, kBevelSunken);
  DrawBevel(shell, x + 1, y + 1, x + 21, y + 21, kBevelSunken);
  // The two nested frames leave 19 x 19 pixels for the colour.
  FillRect(shell, x + 2, y + 2, x + 20, y + 20, colour);
}

void DrawMarker(Shell& shell, int x, int y) {
  HideCursorWhenReady(shell);
  FillRect(shell, x + 2, y + 2, x + 7, y + 8, kGreen);
  // The bevel covers the rim of the 6 x 7 block, leaving 4 x 5 pixels green.
  DrawBevel(shell, x + 2, y + 2, x + 7, y + 8, kBevelRaised);
  ShowCursorWhenReady(shell);
}

void DrawSeparator(Shell& shell, int x, int y, int length) {
  FillRect(shell, x, y, x + length, y, kWhite);
  FillRect(shell, x, y + 1, x + length, y + 1, kDarkGrey);
}

}  // namespace verox
