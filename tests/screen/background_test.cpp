#include "screen/background.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/machine.h"
#include "screen/pg2.h"
#include "screen/primitives.h"
#include "screen/test_pictures.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

constexpr int kPrefill = 9;

class Background : public testing::ShellTest {
 protected:
  Background() { FillRect(shell, 1, 1, 640, 480, kPrefill); }

  void UseWallpaper(std::string_view onC, std::string_view bytes) {
    root.Write(std::filesystem::path("C") / onC, bytes);
    shell.state.systemStrings[strWallpaper] = "C:\\" + std::string(onC);
    shell.state.sys(sysWallpaper) = 1;
  }
  std::string UserFile(std::string_view name) const {
    return machine.fs().ReadAll(shell.state.userFolder + std::string(name));
  }
  // The corner buttons and the banner that the desktop redraw puts over the background.
  static bool Decoration(int x, int y) { return (x >= 630 && y >= 430) || (x >= 420 && y <= 20); }
  static bool DecorationAt(std::size_t offset) {
    return Decoration(static_cast<int>(offset % 640) + 1, 480 - static_cast<int>(offset / 640));
  }
  std::vector<uint8_t> Screen() const {
    const auto memory = machine.video().memory();
    return {memory.begin(), memory.begin() + Video::kScreenBytes};
  }
};

// A tile with every colour, a transparent patch and no two lines alike.
Pg2Picture Tile(int w, int h) {
  return testing::PictureOf(w, h, [](int column, int line) {
    return column % 5 == 2 && line % 3 == 1 ? kPg2Transparent : (column + 3 * line) % 16;
  });
}

TEST_F(Background, WithoutWallpaperTheScreenIsTheDesktopColour) {
  DrawBackground(shell);
  int other = 0;
  for (int y = 1; y <= 480; ++y) {
    for (int x = 1; x <= 640; ++x) other += !Decoration(x, y) && Pixel(x, y) != 250;
  }
  EXPECT_EQ(other, 0);
  EXPECT_EQ(Pixel(635, 475), 0);  // the corner button's black line
}

TEST_F(Background, WhileDrawingIsSuspendedTheScreenIsLeftAlone) {
  shell.state.sys(sysDrawSuspended) = 1;
  DrawBackground(shell);
  EXPECT_EQ(Pixel(320, 240), kPrefill);
}

// Tile rows land h - 1 lines apart and columns w apart, from column 2 on (the first file
// row and the reference column are never drawn). Small tiles hang from the top line,
// large ones stand on line 1, which stays as it was.
TEST_F(Background, TheWallpaperShowsItsTileEveryHMinus1LinesAndWColumns) {
  const std::pair<int, int> sizes[] = {{7, 2},    {33, 3},   {13, 44}, {640, 48},
                                       {100, 50}, {200, 51}, {650, 60}};
  for (const auto& size : sizes) {
    const int w = size.first;  // named, not bound: lambdas capture no bindings in Clang 14
    const int h = size.second;
    FillRect(shell, 1, 1, 640, 480, kPrefill);
    shell.state.sys(sysBackgroundCacheValid) = 0;
    const Pg2Picture tile = Tile(w, h);
    UseWallpaper("TILE.PG2", EncodePg2(tile));
    DrawBackground(shell);
    const int o = h - 1;
    const auto expected = [&](int x, int y) -> int {
      if (x == 1 || (h > 50 && y == 1)) return kPrefill;
      const int line = h <= 50 ? (480 - y) % o : o - 1 - (y - 2) % o;
      const uint8_t colour = tile.pixels[static_cast<size_t>(line) * w + (x - 2) % w];
      return colour == kPg2Transparent ? kPrefill : colour;
    };
    int wrong = 0;
    for (int y = 1; y <= 480; ++y) {
      for (int x = 1; x <= 640; ++x) wrong += !Decoration(x, y) && Pixel(x, y) != expected(x, y);
    }
    EXPECT_EQ(wrong, 0) << w << " x " << h;
    EXPECT_EQ(shell.state.sys(sysBackgroundCacheValid), 1);
  }
}

TEST_F(Background, ABmpWallpaperIsTiledByTheSizeInItsHeader) {
  UseWallpaper("TILE.BMP", testing::BmpFile(40, 4, {{0, 0, 0}, {255, 255, 255}},
                                            std::vector(60, std::vector<uint8_t>(8, 1))));
  DrawBackground(shell);
  int notWhite = 0;
  for (int y = 2; y <= 480; ++y) {
    for (int x = 1; x <= 640; ++x) notWhite += !Decoration(x, y) && Pixel(x, y) != 15;
  }
  EXPECT_EQ(notWhite, 0);
  EXPECT_EQ(Pixel(1, 1), kPrefill);
}

TEST_F(Background, BuildingSavesEachBankAndTheStripInTheUsersFolder) {
  UseWallpaper("TILE.PG2", EncodePg2(Tile(16, 10)));
  DrawBackground(shell);
  const auto memory = machine.video().memory();
  for (int bank = 0; bank < Video::kBanks; ++bank) {
    const std::string file = UserFile("Hinter" + std::to_string(bank) + ".bsv");
    ASSERT_EQ(file.size(), 7u + 65535) << bank;
    EXPECT_EQ(file.substr(0, 7), std::string("\xFD\x00\xA0\x00\x00\xFF\xFF", 7)) << bank;
    int differ = 0;
    for (std::size_t i = 0; i < 65535; ++i) {
      const std::size_t offset = bank * 65536 + i;
      if (offset < Video::kScreenBytes && DecorationAt(offset)) continue;
      differ += static_cast<uint8_t>(file[7 + i]) != memory[offset];
    }
    EXPECT_EQ(differ, 0) << bank;
  }
  const std::string strip = UserFile("zwischen.bsv");
  EXPECT_EQ(strip.substr(0, 7), std::string("\xFD\x00\xA0\x00\x00\x80\x16", 7));  // 9 x 640
  EXPECT_EQ(strip.size(), 7u + 9 * 640);
  EXPECT_EQ(UserFile("zwische2.bsv").substr(3, 2), std::string("\x80\x16", 2));  // from 9 x 640
}

TEST_F(Background, AValidCacheRedrawsTheBuiltScreen) {
  UseWallpaper("TILE.PG2", EncodePg2(Tile(21, 70)));
  DrawBackground(shell);
  std::vector<uint8_t> built = Screen();
  ClearScreen(shell, 3);
  std::filesystem::remove(root.C("TILE.PG2"));  // not needed any more
  DrawBackground(shell);
  // The cache leaves out the last byte of each bank; those pixels keep what was there.
  for (int bank = 1; bank <= 4; ++bank) built[bank * 65536 - 1] = 3;
  EXPECT_TRUE(Screen() == built);
}

TEST_F(Background, AWallpaperThatCannotBeTiledLeavesThePlainColour) {
  const Pg2Picture pictures[] = {{0, 5, {}}, {5, 1, std::vector<uint8_t>(5, 4)}, {5, 0, {}}};
  for (const Pg2Picture& picture : pictures) {
    shell.state.sys(sysBackgroundCacheValid) = 0;
    UseWallpaper("FLAT.PG2", EncodePg2(picture));
    DrawBackground(shell);
    EXPECT_EQ(Pixel(320, 240), 250) << picture.width << " x " << picture.height;
    EXPECT_EQ(shell.state.sys(sysBackgroundCacheValid), 1);
  }
}

}  // namespace
}  // namespace verox
