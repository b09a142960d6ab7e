#include "screen/background.h"

#include <string>

#include "base/runtime_error.h"
#include "base/text_case.h"
#include "platform/machine.h"
#include "screen/bmp.h"
#include "screen/cursor.h"
#include "screen/desktop_redraw.h"
#include "screen/image.h"
#include "screen/pg2.h"
#include "screen/primitives.h"
#include "screen/window_file.h"

namespace verox {
namespace {

constexpr int kWidth = Video::kWidth;
constexpr int kHeight = Video::kHeight;
constexpr int kBankSize = Video::kBankSize;
constexpr int kCachedBytes = kBankSize - 1;  // the last byte of a bank is not kept
constexpr int kLargestSmallTile = 50;

struct TileSize {
  int64_t width = 0;
  int64_t height = 0;
};

std::string UserFile(const Shell& shell, const std::string& name) {
  return shell.state.userFolder + name;
}

std::string CacheFile(const Shell& shell, int bank) {
  return UserFile(shell, "Hinter" + std::to_string(bank) + ".bsv");
}

bool EndsWithPg2(std::string_view path) {
  if (path.size() < 3) return false;
  return AsciiLowerCase(path.substr(path.size() - 3)) == "pg2";
}

// A PG2 name whose file is not PG2 stands for the error picture, 25 x 25.
TileSize WallpaperSize(Shell& shell) {
  std::string& path = shell.state.scratchPath;
  path.erase(path.find_last_not_of(' ') + 1);
  const auto file = shell.machine.fs().ReadKept(path);
  const std::string& bytes = *file;
  if (!EndsWithPg2(path)) {
    const BmpLayout bmp = ReadBmpLayout(bytes);
    return {bmp.width, bmp.height};
  }
  if (!IsPg2(bytes)) {
    path = kErrorImage;
    return {kIconSize, kIconSize};
  }
  const Pg2Size size = ReadPg2Size(bytes);
  return {size.width, size.height};
}

void DrawTile(Shell& shell, int64_t x, int64_t y) {
  shell.state.sys(sysImageX) = static_cast<float>(x);
  shell.state.sys(sysImageY) = static_cast<float>(y);
  DrawImage(shell);
}

void DrawSmallTiles(Shell& shell, TileSize tile) {
  const int o = static_cast<int>(tile.height) - 1;
  const int strip = o * kWidth;
  for (int64_t x = 1; x <= kWidth; x += tile.width) DrawTile(shell, x, kHeight - o);
  const std::string stripFile = UserFile(shell, "zwischen.bsv");
  const std::string startFile = UserFile(shell, "zwische2.bsv");
  SelectBank(shell, 0);
  SaveWindowBytes(shell, stripFile, 0, strip);
  const std::string stripImage = shell.machine.fs().ReadAll(stripFile);  // read once, copied often
  // s: where the first whole strip starts in the bank. Bank 4 gets as many copies as the
  // others: with one fewer, strips of 35 and 37 to 49 lines would leave the bottom of the
  // screen wrong.
  int s = 0;
  for (int bank = 0; bank < Video::kBanks; ++bank) {
    if (bank > 0) SelectBank(shell, bank);
    const int last = (kBankSize - s) / strip;
    for (int k = 0; k <= last; ++k) PutWindowImage(shell, stripImage, s + k * strip);
    if (bank > 0) {
      SaveWindowBytes(shell, startFile, strip, 2 * strip - s);
      LoadWindowBytes(shell, startFile, 0);
    }
    s = ((last + 1) * strip + s - kBankSize) % strip;
  }
}

void DrawLargeTiles(Shell& shell, TileSize tile) {
  for (int64_t y = 1; y <= kHeight; y += tile.height - 1) {
    for (int64_t x = 1; x <= kWidth; x += tile.width) DrawTile(shell, x, y);
  }
}

void BuildWallpaper(Shell& shell) {
  SharedState& st = shell.state;
  st.sys(sysImageX) = 0;
  st.sys(sysImageY) = 0;
  st.scratchPath = st.systemStrings[strWallpaper];
  const TileSize tile = WallpaperSize(shell);
  if (tile.width <= 0 || tile.height <= 1) {
    ClearScreen(shell, kDesktopColour);
  } else if (tile.height <= kLargestSmallTile) {
    DrawSmallTiles(shell, tile);
  } else {
    DrawLargeTiles(shell, tile);
  }
  for (int bank = 0; bank < Video::kBanks; ++bank) {
    SelectBank(shell, bank);
    SaveWindowBytes(shell, CacheFile(shell, bank), 0, kCachedBytes);
  }
  st.sys(sysBackgroundCacheValid) = 1;
}

void LoadCache(Shell& shell) {
  // Each bank names the video routine and the user's folder again: one look at each
  // stands for the five.
  const DosFs::CheckHold once(shell.machine.fs());
  for (int bank = 0; bank < Video::kBanks; ++bank) {
    SelectBank(shell, bank);
    LoadWindowBytes(shell, CacheFile(shell, bank), 0);
  }
}

}  // namespace

void DrawBackground(Shell& shell) {
  SharedState& st = shell.state;
  if (st.sys(sysDrawSuspended) == 0) {
    HideCursorWhenReady(shell);
    if (st.sys(sysWallpaper) == 0) {
      ClearScreen(shell, kDesktopColour);
    } else if (st.sys(sysBackgroundCacheValid) != 0) {
      LoadCache(shell);
    } else {
      try {
        BuildWallpaper(shell);
      } catch (const RuntimeError&) {
        // A wallpaper that cannot be read is switched off for this session: the desktop
        // goes on in its plain colour, and the error is reported once, not at every redraw.
        shell.state.sys(sysWallpaper) = 0;
        ClearScreen(shell, kDesktopColour);
        ShowCursorWhenReady(shell);
        RedrawDesktop(shell);
        throw;
      }
    }
  }
  ShowCursorWhenReady(shell);
  RedrawDesktop(shell);
}

}  // namespace verox
