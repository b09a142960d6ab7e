#include "screen/window_frame.h"

#include <gtest/gtest.h>

#include "frontend/screen_render.h"
#include "screen/palette.h"
#include "screen/primitives.h"
#include "screen/windows.h"
#include "support/golden.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

class WindowFrame : public testing::ShellTest {
 protected:
  WindowFrame() {
    RecreateUserTables(shell.state, 0);
    shell.state.fontFile = "C:\\VEROX\\DATEN\\SYSTEM\\SCHRIFT.ISF";
    shell.state.sys(sysPlexColour) = 1;
    const Rgb6 palette[] = {{4, 20, 30}, {63, 63, 63}, {26, 28, 34}, {24, 26, 32}, {8, 18, 44}};
    for (int i = 1; i <= 5; ++i)
      shell.state.palette[i] = {0, palette[i - 1].r, palette[i - 1].g, palette[i - 1].b};
  }
  void UseTheme(int theme) {
    for (int w = 1; w <= kWindowSlots; ++w) shell.state.windows.kind[w] = kKindFree;
    shell.state.currentWindow = 0;
    shell.state.themeStyle = static_cast<int16_t>(theme);
    StartDisplay(shell);
  }
  // Two message windows, the second one current.
  void OpenPair() {
    OpenWindow(shell, kKindMessage, 40, 200, 300, 160, 0, 0, "<=>Inactive;second line", "");
    OpenWindow(shell, kKindMessage, 220, 80, 360, 180, 0, 0, "<=><w>Active window;<=>centred;left",
               "Fehler");
  }
};

TEST_F(WindowFrame, EveryThemeLooksAsItsGoldenScreen) {
  for (int theme = 1; theme <= 8; ++theme) {
    SCOPED_TRACE(theme);
    UseTheme(theme);
    OpenPair();
    Frame frame;
    RenderScreen(machine, frame);
    EXPECT_EQ(testing::CompareWithGolden(frame, "frame_theme" + std::to_string(theme)), "");
  }
}

TEST_F(WindowFrame, PlexReachesTenPixelsBesideAndFiveBelowTheInnerRectangle) {
  UseTheme(kThemePlex);
  OpenWindow(shell, kKindMessage, 100, 100, 200, 100, 0, 0, "", "");
  const int w = shell.state.currentWindow;
  ASSERT_EQ(shell.state.windows.height[w], 100);  // Plex adds nothing for its title bar
  const int base = 113;
  EXPECT_EQ(Pixel(100, 150), base);  // left border band x .. x + 5
  EXPECT_EQ(Pixel(105, 150), base);
  EXPECT_EQ(Pixel(300, 150), base);  // right border band up to X + W
  EXPECT_EQ(Pixel(99, 150), 250);
  EXPECT_EQ(Pixel(301, 150), 250);
  EXPECT_EQ(Pixel(150, 100), base);  // bottom band Y .. Y + 5
  EXPECT_EQ(Pixel(150, 99), 250);
}

TEST_F(WindowFrame, ANarrowPlexWindowGetsATabBeyondItsStrip) {
  UseTheme(kThemePlex);
  OpenWindow(shell, kKindMessage, 200, 100, 100, 100, 0, 0, "", "");
  // Inner width 80: the bands reach out from the tab's ends past the window's sides.
  const int top = 100 + 100 - 5;
  int beyond = 0;
  for (int x = 150; x < 200; ++x) beyond += Pixel(x, top + 8) != 250;
  for (int x = 301; x < 360; ++x) beyond += Pixel(x, top + 8) != 250;
  EXPECT_GT(beyond, 0);
}

TEST_F(WindowFrame, InactiveFramesUseTheInactiveTitleColour) {
  UseTheme(kThemeSimple);
  OpenPair();
  EXPECT_EQ(Pixel(41, 203), 253);  // the first window's frame, now inactive
  EXPECT_EQ(Pixel(221, 83), 254);  // the current window's frame
  shell.state.currentWindow = 0;
  DrawWindowFrame(shell, 0);  // the desktop has no frame
  EXPECT_EQ(Pixel(221, 83), 254);
}

}  // namespace
}  // namespace verox
