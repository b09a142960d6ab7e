#include "settings/colour_chooser.h"

#include <array>

#include "base/rounding.h"
#include "screen/palette.h"
#include "screen/primitives.h"
#include "screen/text.h"
#include "screen/widgets.h"
#include "screen/windows.h"

namespace verox {
namespace {

constexpr int kHueLeft = 18;
constexpr int kHueRight = 113;
constexpr int kHueBottom = 70;
constexpr int kHueTop = 100;
constexpr int kBarLeft = 160;
constexpr int kBarRight = 180;
constexpr int kBarBottom = 60;
constexpr int kBarTop = 120;
constexpr int kFirstHueEntry = 136;
constexpr int kHueColours = 80;
constexpr int kWhiteGrey = 31;  // the top of the standard grey ramp
constexpr int kShadeBase = 215;
constexpr int kWhiteShade = 31;
constexpr int kWhite = 15;

constexpr std::array<std::string_view, 5> kKeys = {"hc", "sc", "wc", "rc1", "rc2"};

// The colour a column of the hue strip shows: the hue palette, then the greys from
// light to dark.
int StripColour(int b) {
  return b < kHueColours ? kFirstHueEntry + b : kWhiteGrey - (b - kHueColours);
}

bool Inside(int px, int py, int left, int bottom, int right, int top) {
  return px >= left && px <= right && py >= bottom && py <= top;
}

uint8_t Channel(double value) {
  return static_cast<uint8_t>(Nearest(value));
}

// The preview of shade entry e; shade 31 (white) has no entry of the bar behind it.
void DrawPreview(Shell& shell, int x, int y, int entry) {
  const int colour = entry - kShadeBase == kWhiteShade ? kWhite : entry;
  FillRect(shell, x + 20, y + 40, x + 60, y + 60, colour);
}

// The control panel that opened a chooser for one of its colours (0 when none is open).
int ShownControlPanel(const SharedState& st) {
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (st.windows.kind[w] == kKindControlPanel && st.windows.shown[w] == kOpen) return w;
  }
  return 0;
}

void ChooseColour(Shell& shell, int w) {
  SharedState& st = shell.state;
  const int b = Nearest(st.windows.refA[w]);
  const int s = Nearest(st.windows.refB[w]) - kShadeBase;
  const Rgb6 colour = ShadeOf(ChoiceColour(shell, b), s);
  const int row = PaletteRowOfKey(st.windows.content[w]);
  if (row != 0) {
    st.palette[row] = {0, colour.r, colour.g, colour.b};
    SetColour(shell, 249 + row, colour);
  }
  CloseWindow(shell, w);
  // The panel goes on where the user left it: current, and drawn so.
  if (const int panel = ShownControlPanel(st); row != 0 && panel != 0) ActivateWindow(shell, panel);
}

}  // namespace

int PaletteRowOfKey(std::string_view key) {
  for (std::size_t k = 0; k < kKeys.size(); ++k) {
    if (kKeys[k] == key) return static_cast<int>(k) + 1;
  }
  return 0;
}

Rgb6 ShadeOf(Rgb6 base, int s) {
  if (s >= kWhiteShade) return {63, 63, 63};
  if (s < 15)
    return {Channel(base.r * s / 15.0), Channel(base.g * s / 15.0), Channel(base.b * s / 15.0)};
  const int t = s - 15;
  return {Channel(base.r + (63 - base.r) * t / 15.0), Channel(base.g + (63 - base.g) * t / 15.0),
          Channel(base.b + (63 - base.b) * t / 15.0)};
}

void DrawColourChooser(Shell& shell, int w) {
  const WindowTable& t = shell.state.windows;
  const int x = t.x[w];
  const int y = t.y[w];
  for (int b = 0; b <= kHueRight - kHueLeft; ++b) {
    FillRect(shell, x + kHueLeft + b, y + kHueBottom, x + kHueLeft + b, y + kHueTop,
             StripColour(b));
  }
  DrawBevel(shell, x + kHueLeft - 1, y + kHueBottom - 1, x + kHueRight + 1, y + kHueTop + 1,
            kBevelSunken);
  DrawBevel(shell, x + kBarLeft - 1, y + kBarBottom - 1, x + kBarRight + 1, y + kBarTop + 1,
            kBevelSunken);
  if (t.refA[w] != 0) DrawShadeBar(shell);
  if (t.refB[w] != 0) DrawPreview(shell, x, y, Nearest(t.refB[w]));
  DrawBevel(shell, x + 19, y + 39, x + 61, y + 61, kBevelSunken);
  DrawButtonFace(shell, x + 20, y + 10, 40, 20);
  DrawTextAt(shell, x + 24, y + 12, "OK", 0, kNoColour);
}

void ColourChooser(Shell& shell) {
  SharedState& st = shell.state;
  const int w = st.currentWindow;
  if (!st.clickState.left || st.dragState != DragPhase::Idle)
    return;  // a drag across it is no click
  const int x = st.windows.x[w];
  const int y = st.windows.y[w];
  const int px = st.mouseX;
  const int py = st.mouseY;
  if (Inside(px, py, x + kHueLeft, y + kHueBottom, x + kHueRight, y + kHueTop)) {
    int b = px - x - kHueLeft;
    if (b == kHueColours - 1) b = kHueColours - 2;  // the last hue is the one before it
    st.windows.refA[w] = static_cast<float>(b);
    DrawShadeBar(shell);
  } else if (Inside(px, py, x + kBarLeft, y + kBarBottom, x + kBarRight, y + kBarTop) &&
             st.windows.refA[w] != 0) {
    const int s = Floor((py - y - 58) / 2.0);
    st.windows.refB[w] = static_cast<float>(kShadeBase + s);
    DrawPreview(shell, x, y, kShadeBase + s);
  } else if (Inside(px, py, x + 20, y + 10, x + 60, y + 30) && st.windows.refB[w] != 0) {
    PressButton(shell, x + 20, y + 10, 40, 20);
    ChooseColour(shell, w);
  }
}

}  // namespace verox
