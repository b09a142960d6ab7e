// DrawText of a 40-character line against the floor of the same 5120 PutPixel calls,
// and the font file read that every DrawText call starts with.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/shell.h"
#include "platform/machine.h"
#include "screen/primitives.h"
#include "screen/text.h"

namespace verox {
namespace {

constexpr const char* kFont = "C:\\VEROX\\DATEN\\FONTS\\BENCH.ISF";
const std::string kLine = "The quick brown fox jumps over the lazy ";  // 40 characters

std::filesystem::path MakeRoot() {
  std::string pattern = (std::filesystem::temp_directory_path() / "verox-bench-XXXXXX").string();
  const char* made = ::mkdtemp(pattern.data());
  if (made == nullptr) std::abort();
  std::filesystem::create_directories(std::filesystem::path(made) / "C");
  return made;
}

// A machine of its own with a font whose glyph bytes are all different.
struct Bench {
  Bench() : root(MakeRoot()), machine(root, Clock::Virtual()), shell(machine) {
    machine.video().SetMode(VideoMode::Vesa640x480x256);
    std::filesystem::create_directories(root / "C" / "VEROX" / "DATEN" / "FONTS");
    std::string font(3999, '\0');
    for (std::size_t i = 0; i < font.size(); ++i) font[i] = static_cast<char>(i * 37 + 11);
    machine.fs().WriteAll(kFont, font);
    shell.state.fontFile = kFont;
  }
  ~Bench() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  std::filesystem::path root;
  Machine machine;
  Shell shell;
};

void DrawTextLine40(benchmark::State& state) {
  Bench b;
  SharedState& st = b.shell.state;
  for (auto _ : state) {
    st.textOut = kLine;
    st.textPos[1] = 10;
    st.textPos[2] = 200;
    st.textColor[1] = 0;  // background drawn too: all 128 pixels of every glyph
    st.textColor[2] = 15;
    DrawText(b.shell);
    benchmark::DoNotOptimize(b.machine.video().memory().data());
  }
  state.SetItemsProcessed(state.iterations() * 40 * 128);
}
BENCHMARK(DrawTextLine40);

void PutPixelFloor40(benchmark::State& state) {
  Bench b;
  int colour = 0;
  for (auto _ : state) {
    for (int n = 1; n <= 40; ++n) {
      for (int line = 1; line <= 16; ++line) {
        for (int k = 0; k < 8; ++k) PutPixel(b.shell, 10 + 8 * n + k, 200 + line, colour++ & 15);
      }
    }
    benchmark::DoNotOptimize(b.machine.video().memory().data());
  }
  state.SetItemsProcessed(state.iterations() * 40 * 128);
}
BENCHMARK(PutPixelFloor40);

void FontFileRead(benchmark::State& state) {
  Bench b;
  for (auto _ : state) benchmark::DoNotOptimize(b.machine.fs().ReadAll(kFont));
}
BENCHMARK(FontFileRead);

}  // namespace
}  // namespace verox
