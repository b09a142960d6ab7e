// The image routine and the desktop background, against copying the screen's bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "core/shell.h"
#include "install/install.h"
#include "platform/machine.h"
#include "screen/background.h"
#include "screen/image.h"
#include "screen/pg2.h"
#include "screen/primitives.h"

namespace verox {
namespace {

namespace fs = std::filesystem;

fs::path InstalledRoot() {
  std::random_device random;
  const fs::path root = fs::temp_directory_path() /
                        ("verox-bench-" + std::to_string(random()) + std::to_string(random()));
  InstallImage(root);
  return root;
}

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

// A shell on an installation of its own, in the desktop mode.
struct Bench {
  Bench() : root(InstalledRoot()), machine(root, Clock::Virtual()), shell(machine) {
    machine.video().SetMode(VideoMode::Vesa640x480x256);
    shell.state.userFolder = "c:\\verox\\daten\\user\\u0\\";
  }
  ~Bench() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  void Write(const char* name, const Pg2Picture& picture) {
    machine.fs().WriteAll(std::string("C:\\") + name, EncodePg2(picture));
  }
  void UseWallpaper(const char* name, const Pg2Picture& tile) {
    Write(name, tile);
    shell.state.systemStrings[strWallpaper] = std::string("C:\\") + name;
    shell.state.sys(sysWallpaper) = 1;
  }
  fs::path root;
  Machine machine;
  Shell shell;
};

void DrawImageIcon25(benchmark::State& state) {
  Bench b;
  b.Write("ICON.PG2", Pattern(25, 25));
  for (auto _ : state) {
    b.shell.state.scratchPath = "C:\\ICON.PG2";
    b.shell.state.sys(sysImageX) = 100;
    b.shell.state.sys(sysImageY) = 200;
    DrawImage(b.shell);
    benchmark::DoNotOptimize(b.machine.video().memory().data());
  }
}
BENCHMARK(DrawImageIcon25);

// The floor of an icon: its 625 pixels through PutPixel.
void PutPixelIcon25(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    for (int y = 0; y < 25; ++y) {
      for (int x = 0; x < 25; ++x) PutPixel(b.shell, 101 + x, 200 + y, (x + y) % 16);
    }
    benchmark::DoNotOptimize(b.machine.video().memory().data());
  }
}
BENCHMARK(PutPixelIcon25);

void DrawBackgroundFromCache(benchmark::State& state) {
  Bench b;
  b.UseWallpaper("TILE.PG2", Pattern(64, 40));
  DrawBackground(b.shell);  // builds the cache
  for (auto _ : state) {
    DrawBackground(b.shell);
    benchmark::DoNotOptimize(b.machine.video().memory().data());
  }
  state.SetBytesProcessed(state.iterations() * Video::kScreenBytes);
}
BENCHMARK(DrawBackgroundFromCache);

void MemcpyScreen(benchmark::State& state) {
  std::vector<uint8_t> from(Video::kScreenBytes, 7);
  std::vector<uint8_t> to(Video::kScreenBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * Video::kScreenBytes);
}
BENCHMARK(MemcpyScreen);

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

}  // namespace
}  // namespace verox
