// The image routine and the desktop background, against the pixels and file reads they
// come down to.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/aligned_bytes.h"
#include "floor.h"
#include "installed_shell.h"
#include "screen/background.h"
#include "screen/image.h"
#include "screen/pg2.h"
#include "screen/primitives.h"

namespace verox {
namespace {

using bench::AgainstFloor;

Pg2Picture Pattern(int w, int h) {
  Pg2Picture picture{w, h, {}};
  for (int line = 0; line < h; ++line) {
    for (int column = 0; column < w; ++column) {
      picture.pixels.push_back(static_cast<uint8_t>(
          (column / 3 + line / 2) % 5 == 0 ? kPg2Transparent : (column + line) % 16));
    }
  }
  return picture;
}

struct Bench : bench::InstalledShell {
  void Write(const char* name, const Pg2Picture& picture) {
    machine.fs().WriteAll(std::string("C:\\") + name, EncodePg2(picture));
  }
  void UseWallpaper(const char* name, const Pg2Picture& tile) {
    Write(name, tile);
    shell.state.systemStrings[strWallpaper] = std::string("C:\\") + name;
    shell.state.sys(sysWallpaper) = 1;
  }
};

// A 25 x 25 icon against its 625 pixels through PutPixel.
void DrawImageIcon25(benchmark::State& state) {
  Bench b;
  b.Write("ICON.PG2", Pattern(25, 25));
  AgainstFloor(
      state,
      [&] {
        b.shell.state.scratchPath = "C:\\ICON.PG2";
        b.shell.state.sys(sysImageX) = 100;
        b.shell.state.sys(sysImageY) = 200;
        DrawImage(b.shell);
      },
      [&] {
        for (int y = 0; y < 25; ++y) {
          for (int x = 0; x < 25; ++x) PutPixel(b.shell, 101 + x, 200 + y, (x + y) % 16);
        }
      });
}
BENCHMARK(DrawImageIcon25)->UseManualTime();

// The screen from the five cache files against reading those files.
void DrawBackgroundFromCache(benchmark::State& state) {
  Bench b;
  b.UseWallpaper("TILE.PG2", Pattern(64, 40));
  DrawBackground(b.shell);  // builds the cache
  AlignedBytes buffer(Video::kBankSize + 64);
  AgainstFloor(
      state, [&] { DrawBackground(b.shell); },
      [&] {
        for (int bank = 0; bank < Video::kBanks; ++bank) {
          const std::string name = "VEROX/DATEN/USER/U0/Hinter" + std::to_string(bank) + ".bsv";
          benchmark::DoNotOptimize(bench::HostRead(b.C(name), buffer.data(), buffer.size()));
        }
      });
  state.SetBytesProcessed(state.iterations() * Video::kScreenBytes);
}
BENCHMARK(DrawBackgroundFromCache)->UseManualTime();

// Tile height 40: drawn once along the top and copied down; 200: drawn all over.
void BuildWallpaper(benchmark::State& state) {
  Bench b;
  b.UseWallpaper("TILE.PG2", Pattern(64, static_cast<int>(state.range(0))));
  for (auto _ : state) {
    b.shell.state.sys(sysBackgroundCacheValid) = 0;
    DrawBackground(b.shell);
    benchmark::DoNotOptimize(b.machine.video().memory().data());
  }
}
BENCHMARK(BuildWallpaper)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);

// The yardstick of moving a screen's bytes, between 64-byte aligned buffers.
void MemcpyScreen(benchmark::State& state) {
  AlignedBytes from(Video::kScreenBytes, 7);
  AlignedBytes to(Video::kScreenBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * Video::kScreenBytes);
}
BENCHMARK(MemcpyScreen);

}  // namespace
}  // namespace verox
