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
    OpenWindow(shell, {.kind = kKindMessage,
                       .x = 40,
                       .y = 200,
                       .width = 300,
                       .height = 160,
                       .content = "<=>Inactive;second line"});
    OpenWindow(shell, {.kind = kKindMessage,
                       .x = 220,
                       .y = 80,
                       .width = 360,
                       .height = 180,
                       .content = "<=><w>Active window;<=>centred;left",
                       .title = "Fehler"});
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

// The window colour stays inside the frame's rounding: what lies outside the rounded
// lower corners and beside the ends of the title strip shows what is behind the window.
TEST_F(WindowFrame, PlexCornersOutsideTheRoundingShowWhatIsBehind) {
  UseTheme(kThemePlex);
  OpenWindow(shell, {.kind = kKindMessage, .x = 100, .y = 100, .width = 200, .height = 100});
  const int X = 100, Y = 100, R = 300, T = 200;
  const struct {
    int x, y, colour;
  } pixels[] = {
      {X, Y, 250},         {X + 4, Y, 250},     {X, Y + 3, 250},     {X + 1, Y + 1, 250},
      {R, Y, 250},         {R - 4, Y, 250},     {R, Y + 3, 250},     {R - 1, Y + 1, 250},
      {X, T, 250},         {R, T, 250},         {R, T - 1, 250},     {X + 5, Y, 113},
      {R - 5, Y, 113},     {X, Y + 4, 113},     {R, Y + 4, 113},     {X + 1, T, 113},
      {R - 1, T - 1, 113}, {X + 7, Y + 6, 252}, {R - 7, Y + 6, 252}, {X + 6, T - 6, 252},
      {R - 6, T - 6, 252},
  };
  for (const auto& p : pixels) EXPECT_EQ(Pixel(p.x, p.y), p.colour) << p.x << ", " << p.y;
}

TEST_F(WindowFrame, PlexReachesTenPixelsBesideAndFiveBelowTheInnerRectangle) {
  UseTheme(kThemePlex);
  OpenWindow(shell, {.kind = kKindMessage, .x = 100, .y = 100, .width = 200, .height = 100});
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
  OpenWindow(shell, {.kind = kKindMessage, .x = 200, .y = 100, .width = 100, .height = 100});
  // Inner rectangle x 210, w 80, top 195: a = 184 and b = 325, so band e (base 113 + e)
  // covers a + 3e to a + 3e + 2 on the left and b - 3e - 2 to b - 3e on the right, 17
  // lines from the top. Beyond the window's sides (x 200 and 300) they are all there is.
  const struct {
    int x1, x2, colour;
  } bands[] = {
      {186, 186, 250}, {187, 189, 114}, {190, 192, 115}, {193, 195, 116}, {196, 198, 117},
      {199, 199, 118}, {301, 301, 121}, {302, 304, 120}, {305, 307, 119}, {308, 310, 118},
      {311, 313, 117}, {314, 316, 116}, {317, 319, 115}, {320, 322, 114}, {323, 323, 250},
  };
  for (const auto& band : bands) {
    for (int x = band.x1; x <= band.x2; ++x) {
      EXPECT_EQ(Pixel(x, 194), 250) << x;
      for (int y = 195; y <= 211; ++y) EXPECT_EQ(Pixel(x, y), band.colour) << x << ", " << y;
      EXPECT_EQ(Pixel(x, 212), 250) << x;
    }
  }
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
