// DrawText of a 40-character line against the floor of the same 5120 PutPixel calls,
// and the font file read through the DOS drives against a plain host read.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/shell.h"
#include "floor.h"
#include "installed_shell.h"
#include "platform/machine.h"
#include "screen/primitives.h"
#include "screen/text.h"

namespace verox {
namespace {

using bench::AgainstFloor;

constexpr const char* kFont = "C:\\VEROX\\DATEN\\FONTS\\BENCH.ISF";
const std::string kLine = "The quick brown fox jumps over the lazy ";  // 40 characters

// A machine of its own with a font whose glyph bytes are all different.
struct Bench {
  Bench() : root(bench::FreshFolder()), machine(root, Clock::Virtual()), shell(machine) {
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
  int colour = 0;
  AgainstFloor(
      state,
      [&] {
        st.textOut = kLine;
        st.textPos[1] = 10;
        st.textPos[2] = 200;
        st.textColour[1] = 0;  // background drawn too: all 128 pixels of every glyph
        st.textColour[2] = 15;
        DrawText(b.shell);
      },
      [&] {
        for (int n = 1; n <= 40; ++n) {
          for (int line = 1; line <= 16; ++line) {
            for (int k = 0; k < 8; ++k)
              PutPixel(b.shell, 10 + 8 * n + k, 200 + line, colour++ & 15);
          }
        }
      });
  state.SetItemsProcessed(state.iterations() * 40 * 128);
}
BENCHMARK(DrawTextLine40)->UseManualTime();

void FontFileRead(benchmark::State& state) {
  Bench b;
  const auto host = b.root / "C" / "VEROX" / "DATEN" / "FONTS" / "BENCH.ISF";
  char buffer[4096];
  AgainstFloor(
      state, [&] { benchmark::DoNotOptimize(b.machine.fs().ReadAll(kFont)); },
      [&] { benchmark::DoNotOptimize(bench::HostRead(host, buffer, sizeof buffer)); });
}
BENCHMARK(FontFileRead)->UseManualTime();

}  // namespace
}  // namespace verox
