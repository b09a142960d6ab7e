#include "screen/widgets.h"

#include "base/rounding.h"
#include "screen/cursor.h"
#include "screen/mouse.h"
#include "screen/palette.h"
#include "screen/primitives.h"

namespace verox {
namespace {

constexpr int kBlack = 0;
constexpr int kGreen = 2;
constexpr int kLightGrey = 7;
constexpr int kDarkGrey = 8;
constexpr int kWhite = 15;
constexpr int kFlat = 252;
constexpr int kFirstPlexBand = 100;
constexpr int kPlexBands = 10;
constexpr int kMacFaceCentre = 24;
constexpr int kMacFaceSteps = 7;
constexpr int kMacPressedCentre = 188;

// floor(a / b) for b > 0, also for a negative width.
int FloorDiv(int a, int b) {
  return Floor(static_cast<double>(a) / b);
}

// The MacOS X face gets lighter from the centre line (24) out to its edge (31).
int MacFaceColour(int row, int h) {
  const int half = FloorDiv(h, 2);
  // A face of height 0 or 1 has only its centre line; there is nothing to divide.
  if (half == 0) return kMacFaceCentre;
  return kMacFaceCentre +
         Nearest(static_cast<float>(row * kMacFaceSteps) / static_cast<float>(half));
}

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
  FillRect(shell, x1, y1, x1, y2, b);
  FillRect(shell, x1, y2, x2, y2, b);
  ShowCursor(shell);
}

void DrawButtonFace(Shell& shell, int x, int y, int w, int h) {
  HideCursorWhenReady(shell);
  switch (shell.state.themeStyle) {
    case kThemePlex:
      for (int a = 0; a < kPlexBands; ++a) {
        FillRect(shell, x + FloorDiv(w * a, kPlexBands), y, x + FloorDiv(w * (a + 1), kPlexBands),
                 y + h, kFirstPlexBand + a);
      }
      DrawBevel(shell, x, y, x + w, y + h, kBevelRaised);
      break;
    case kThemeMacOsX:
      FillRoundedButton(shell, x, y, w, h, [h](int row) { return MacFaceColour(row, h); });
      break;
    default:
      FillRect(shell, x, y, x + w, y + h, kLightGrey);
      DrawBevel(shell, x, y, x + w, y + h, kBevelRaised);
      break;
  }
  ShowCursorWhenReady(shell);
}

void PressButton(Shell& shell, int x, int y, int w, int h) {
  HideCursor(shell);
  if (shell.state.themeStyle == kThemeMacOsX) {
    FillRoundedButton(shell, x, y, w, h, [](int row) { return kMacPressedCentre + row; });
    WaitLeftRelease(shell);
    DrawButtonFace(shell, x, y, w, h);
  } else {
    DrawBevel(shell, x, y, x + w, y + h, kBevelSunken);
    WaitLeftRelease(shell);
    DrawBevel(shell, x, y, x + w, y + h, kBevelRaised);
  }
  ShowCursor(shell);
}

void DrawCheckBox(Shell& shell, int x, int y, int state) {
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
  FillRect(shell, x, y, x + 10, y, bottomRight);
  FillRect(shell, x + 10, y, x + 10, y + 10, bottomRight);
  ShowCursorWhenReady(shell);
}

void DrawSwatch(Shell& shell, int x, int y, int colour) {
  DrawBevel(shell, x, y, x + 22, y + 22, kBevelSunken);
  DrawBevel(shell, x + 1, y + 1, x + 21, y + 21, kBevelSunken);
  FillRect(shell, x + 2, y + 2, x + 20, y + 20, colour);
}

void DrawMarker(Shell& shell, int x, int y) {
  HideCursorWhenReady(shell);
  FillRect(shell, x + 2, y + 2, x + 7, y + 8, kGreen);
  DrawBevel(shell, x + 2, y + 2, x + 7, y + 8, kBevelRaised);
  ShowCursorWhenReady(shell);
}

void DrawSeparator(Shell& shell, int x, int y, int length) {
  FillRect(shell, x, y, x + length, y, kWhite);
  FillRect(shell, x, y + 1, x + length, y + 1, kDarkGrey);
}

}  // namespace verox
