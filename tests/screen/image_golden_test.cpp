// Golden screens of wallpapers and icons: what must look right as a whole.

#include <gtest/gtest.h>

#include <cmath>

#include "frontend/screen_render.h"
#include "screen/background.h"
#include "screen/image.h"
#include "screen/pg2.h"
#include "screen/primitives.h"
#include "screen/test_pictures.h"
#include "support/golden.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

// A round badge: rings of blue, light blue and light cyan round a white middle with a
// red cross, transparent outside the circle.
Pg2Picture Badge(int size) {
  return testing::PictureOf(size, size, [size](int column, int line) {
    const double half = size / 2.0;
    const double d = std::hypot(column + 0.5 - half, line + 0.5 - half) / half;
    if (d > 1) return kPg2Transparent;
    if (std::abs(column + 0.5 - half) < size / 12.0 || std::abs(line + 0.5 - half) < size / 12.0)
      return d < 0.35 ? 4 : 1;
    return d > 0.8 ? 1 : d > 0.55 ? 9 : d > 0.35 ? 11 : 15;
  });
}

class ImageGolden : public testing::ShellTest {
 protected:
  void Expect(const char* name) {
    Frame frame;
    RenderScreen(machine, frame);
    EXPECT_EQ(testing::CompareWithGolden(frame, name), "");
  }
  void UseWallpaper(const Pg2Picture& tile) {
    root.Write("C/TILE.PG2", EncodePg2(tile));
    shell.state.systemStrings[strWallpaper] = "C:\\TILE.PG2";
    shell.state.sys(sysWallpaper) = 1;
  }
};

TEST_F(ImageGolden, SmallTileWallpaper) {
  // Bricks of 16 x 8 in two rows, offset by half a brick, with a hole showing the screen.
  UseWallpaper(testing::PictureOf(32, 17, [](int column, int line) {
    if (line % 8 == 0) return 7;
    const int shift = line / 8 % 2 == 0 ? 0 : 8;
    if ((column + shift) % 16 == 0) return 7;
    return column >= 20 && column < 23 && line >= 3 && line < 6 ? kPg2Transparent : 4;
  }));
  FillRect(shell, 1, 1, 640, 480, 14);
  DrawBackground(shell);
  Expect("wallpaper_small_tiles");
}

TEST_F(ImageGolden, LargeTileWallpaper) {
  UseWallpaper(testing::PictureOf(120, 90, [](int column, int line) {
    const int ring = static_cast<int>(std::hypot(column - 60, line - 45)) / 8;
    return ring > 5 ? kPg2Transparent : (ring % 2 == 0 ? 3 : 11);
  }));
  FillRect(shell, 1, 1, 640, 480, 1);
  DrawBackground(shell);
  Expect("wallpaper_large_tiles");
}

TEST_F(ImageGolden, ScaledIcons) {
  root.Write("C/BADGE50.PG2", EncodePg2(Badge(50)));
  root.Write("C/BADGE25.PG2", EncodePg2(Badge(25)));
  FillRect(shell, 1, 1, 640, 480, 3);
  DrawIcon(shell, "C:\\BADGE50.PG2", 100, 300);  // thinned out to icon size
  DrawIcon(shell, "C:\\BADGE25.PG2", 200, 300);  // already icon size
  shell.state.scratchPath = "C:\\BADGE50.PG2";   // as it is, unscaled
  shell.state.sys(sysImageX) = 300;
  shell.state.sys(sysImageY) = 300;
  DrawImage(shell);
  shell.state.sys(sysImageColour) = 14;  // the selected-icon look
  DrawIcon(shell, "C:\\BADGE50.PG2", 400, 300);
  DrawIcon(shell, "", 500, 300);
  Expect("icon_scaled");
}

TEST_F(ImageGolden, ClippedIcons) {
  WindowTable& w = shell.state.windows;
  for (int slot : {1, 2}) {
    w.kind[slot] = kKindFolder;
    w.shown[slot] = kOpen;
  }
  w.x[1] = 80, w.y[1] = 200, w.width[1] = 300, w.height[1] = 200;   // the icons' folder
  w.x[2] = 230, w.y[2] = 150, w.width[2] = 200, w.height[2] = 160;  // a window in front
  FillRect(shell, 1, 1, 640, 480, 3);
  FillRect(shell, 80, 200, 380, 400, 7);
  FillRect(shell, 230, 150, 430, 310, 8);
  root.Write("C/BADGE50.PG2", EncodePg2(Badge(50)));
  shell.state.sys(sysTextStyle) = 1;
  DrawIcon(shell, "C:\\BADGE50.PG2", 210, 290);
  shell.state.scratchPath = "C:\\BADGE50.PG2";
  shell.state.sys(sysImageX) = 120;
  shell.state.sys(sysImageY) = 280;
  DrawImage(shell);
  Expect("icon_clipped");
}

}  // namespace
}  // namespace verox
