// One screen of text in both modes and the widgets in two themes, against its golden.

#include <gtest/gtest.h>

#include "frontend/screen_render.h"
#include "platform/machine.h"
#include "platform/rom_font.h"
#include "screen/isf_font.h"
#include "screen/palette.h"
#include "screen/primitives.h"
#include "screen/text.h"
#include "screen/widgets.h"
#include "support/golden.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

// The character generator's glyphs turned into an ISF font: its rows run from the top
// with bit 7 at the left, ISF lines from the bottom with bit 0 at the left.
uint8_t RomLine(int code, int line) {
  const uint8_t row = RomFont()[static_cast<size_t>(code)][static_cast<size_t>(16 - line)];
  uint8_t mirrored = 0;
  for (int k = 0; k < 8; ++k) mirrored |= static_cast<uint8_t>(((row >> (7 - k)) & 1) << k);
  return mirrored;
}

class Golden : public testing::ShellTest {
 protected:
  Golden() {
    machine.fs().WriteAll(testing::kTestFontFile, testing::IsfFont(RomLine));
    shell.state.fontFile = testing::kTestFontFile;
    // The shell's grey ramp of the frames and buttons.
    for (int e = 0; e <= 9; ++e) {
      const auto grey = static_cast<uint8_t>(30 + 2 * e);
      SetColour(shell, 100 + e, {grey, grey, grey});
    }
  }
  void Text(int x, int y, const std::string& text, int background, int foreground) {
    DrawTextAt(shell, x, y, text, foreground, background);
  }
  void WidgetRow(int theme, const std::string& name, int y) {
    shell.state.themeStyle = static_cast<int16_t>(theme);
    Text(2, y + 2, name, -1, 0);
    DrawButtonFace(shell, 90, y, 80, 20);
    Text(102, y + 2, "Button", -1, 0);
    if (theme == kThemeMacOsX) {
      FillRoundedButton(shell, 180, y, 80, 20, [](int row) { return 188 + row; });
    } else {
      DrawButtonFace(shell, 180, y, 80, 20);
      DrawBevel(shell, 180, y, 260, y + 20, kBevelSunken);
    }
    Text(192, y + 2, "Pressed", -1, 0);
    FillRect(shell, 330, y - 5, 390, y + 25, 15);
    for (int k = 0; k < 3; ++k) {
      const int state = k - 1;
      DrawCheckBox(shell, 275 + 16 * k, y + 5, state);
      DrawCheckBox(shell, 338 + 16 * k, y + 5, state);
    }
    DrawSwatch(shell, 400, y - 1, 4);
    DrawMarker(shell, 430, y + 5);
    DrawSeparator(shell, 450, y + 8, 60);
    for (int quadrant = 1; quadrant <= 4; ++quadrant) {
      FillQuarterDisc(shell, 560, y + 10, 12, 8 + quadrant, quadrant);
    }
  }
};

TEST_F(Golden, TextInBothModesAndTheWidgetsInTwoThemes) {
  FillRect(shell, 1, 1, 640, 480, 7);
  Text(2, 455, "VEROX QX  normal text: ABC xyz 0123 !?", -1, 0);
  Text(2, 435, "white on blue, background drawn", 1, 15);
  shell.state.sys(sysSmallText) = 1;
  Text(2, 418, "small text mode: ABC xyz 0123 !?", -1, 0);
  shell.state.sys(sysSmallText) = 0;
  Text(2, 398, std::string("codes 0-6: ") + std::string("\0\1\2\3\4\5\6|", 8), 15, 0);

  // Window 2 in front of window 1 hides part of a line drawn for window 1.
  WindowTable& w = shell.state.windows;
  for (int slot : {1, 2}) {
    w.kind[slot] = kKindMessage;
    w.shown[slot] = kOpen;
  }
  w.x[1] = 1, w.y[1] = 340, w.width[1] = 400, w.height[1] = 40;
  w.x[2] = 120, w.y[2] = 350, w.width[2] = 60, w.height[2] = 30;
  DrawBevel(shell, 120, 350, 180, 380, kBevelRaised);
  shell.state.sys(sysTextStyle) = 1;
  Text(2, 355, "clipped by the window in front of it", -1, 4);
  shell.state.sys(sysTextStyle) = 0;

  WidgetRow(kThemePlex, "Plex", 280);
  WidgetRow(kThemeMacOsX, "MacOS X", 220);
  WidgetRow(kThemeSimple, "Simple", 160);

  Frame frame;
  RenderScreen(machine, frame);
  EXPECT_EQ(testing::CompareWithGolden(frame, "text_and_widgets"), "");
}

}  // namespace
}  // namespace verox
