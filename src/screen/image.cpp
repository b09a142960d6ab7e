#include "screen/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "base/rounding.h"
#include "base/text_case.h"
#include "platform/machine.h"
#include "screen/bmp.h"
#include "screen/clipping.h"
#include "screen/pg2.h"
#include "screen/primitives.h"

namespace verox {
namespace {

constexpr int kDarkGrey = 8;
constexpr int kLastDrawnRow = 480;

bool IsBmpName(std::string_view path) {
  if (path.size() < 3) return false;
  return AsciiUpperCase(path.substr(path.size() - 3)) == "BMP";
}

// The file's bytes, or the error picture's when the file is not PG2; none when the
// error picture is not PG2 either, which would otherwise be tried again for ever. The
// drives keep pictures while their files do not change.
std::shared_ptr<const std::string> ReadPg2(Shell& shell) {
  auto bytes = shell.machine.fs().ReadKept(shell.state.scratchPath);
  if (IsPg2(*bytes)) return bytes;
  shell.state.scratchPath = kErrorImage;
  bytes = shell.machine.fs().ReadKept(kErrorImage);
  return IsPg2(*bytes) ? bytes : nullptr;
}

// Unscaled at a whole-pixel reference point, every sum below is a whole number and exact,
// so the general arithmetic comes down to this: file row r (from 0) lands on y0 + r, the
// first one not at all, and its runs follow each other from x0 + 1 on (overshoot
// included). A row is put at once, its transparent runs left out.
void DrawPg2AtWholePixel(Shell& shell, std::string_view bytes, int x0, int y0, float override) {
  const auto [w, h] = ReadPg2Size(bytes);
  // What each run colour puts into the row.
  std::array<char, kPg2Transparent + 1> colourOf{};
  for (int c = 0; c < kPg2Transparent; ++c) {
    colourOf[c] = static_cast<char>(override != 0 ? static_cast<int>(override) : c);
  }
  colourOf[kPg2Transparent] = static_cast<char>(kPg2Transparent);
  // A row, the longest run that can overshoot it, and room for the 16 bytes that a colour
  // run of at most 15 is put down with (the next run writes over what is too many).
  const std::size_t room = static_cast<std::size_t>(w) + 256 + 16;
  std::array<char, 1024> icon;  // room enough for the rows of icons, without the heap
  std::string wide;
  char* row = room <= icon.size() ? icon.data() : (wide.resize(room), wide.data());
  std::size_t filled = 0;
  int col = 0;
  int r = 0;
  Pg2Runs runs(bytes);
  while (!runs.AtEnd()) {
    const Pg2Run run = runs.Next();
    col += run.length;
    if (r > 0) {
      const auto length = static_cast<std::size_t>(run.length);
      if (run.colour == kPg2Transparent) {
        std::memset(row + filled, kPg2Transparent, length);
      } else {
        std::memset(row + filled, colourOf[run.colour], 16);
      }
      filled += length;
    }
    if (col >= w) {
      PutRow(shell, x0 + 1, y0 + r, std::string_view(row, filled), true);
      filled = 0;
      col = 0;
      ++r;
      if (r >= h || r > kLastDrawnRow) return;
    }
  }
  // A file that ends within a row.
  PutRow(shell, x0 + 1, y0 + r, std::string_view(row, filled), true);
}

bool IsWholePixel(float v) {
  return std::abs(v) < 1e6f && v == std::floor(v);
}

// Straight from the runs. Without a clipping window a row is drawn only once the row
// accumulator s has reached sy, which also skips the first row; with one, every row is
// drawn. The line offset t moves on only with the rows that are kept. The arithmetic is
// single precision, like the system values it starts from, so that scaled columns round
// the same way.
void DrawPg2(Shell& shell, std::string_view bytes) {
  const SharedState& st = shell.state;
  const auto [w, h] = ReadPg2Size(bytes);
  const bool scaled = st.sys(sysImageDraw) != 0;
  const float sx = scaled ? static_cast<float>(w) / kIconSize : 1.0f;
  const float sy = scaled ? static_cast<float>(h) / kIconSize : 1.0f;
  const float x0 = st.sys(sysImageX);
  const float y0 = st.sys(sysImageY);
  const float override = st.sys(sysImageColour);
  const int clipWindow = ClippingWindow(shell);
  // (An override that is colour 16 in a byte would read as transparent in a row.)
  if (sx == 1.0f && sy == 1.0f && clipWindow == 0 && IsWholePixel(x0) && IsWholePixel(y0) &&
      std::abs(override) < 1e6f && static_cast<uint8_t>(static_cast<int>(override)) != 16) {
    DrawPg2AtWholePixel(shell, bytes, static_cast<int>(x0), static_cast<int>(y0), override);
    return;
  }
  int col = 0;
  int t = 0;
  int r = 0;
  float d = 0;
  float s = 0;
  Pg2Runs runs(bytes);
  while (!runs.AtEnd()) {
    const Pg2Run run = runs.Next();
    col += run.length;
    // A picture of width 0 has nothing to scale; its runs take no room.
    const float m = sx > 0 ? static_cast<float>(run.length) / sx : 0.0f;
    if (run.colour != kPg2Transparent) {
      const int colour = static_cast<int>(override != 0 ? override : run.colour);
      const int y = Nearest(y0 + static_cast<float>(t));
      if (clipWindow != 0) {
        const int first = std::max(1, Nearest(x0 + d + 1));
        const int last = std::min(Video::kWidth, Nearest(x0 + d + m));
        for (int x = first; x <= last; ++x) {
          if (!CoveredByOtherWindow(shell, x, y, clipWindow)) PutPixel(shell, x, y, colour);
        }
      } else if (s >= sy) {
        for (int i = 1; static_cast<float>(i) <= m; ++i) {
          PutPixel(shell, Nearest(x0 + d + static_cast<float>(i)), y, colour);
        }
      }
    }
    d += m;
    if (col >= w) {
      col = 0;
      d = 0;
      if (s >= sy) s -= sy;
      ++t;
      s += 1;
      if (s < sy) --t;
      ++r;
      if (r >= h || r > kLastDrawnRow) break;
    }
  }
}

void DrawBmpImage(Shell& shell) {
  const SharedState& st = shell.state;
  const float x0 = st.sys(sysImageX);
  const float y0 = st.sys(sysImageY);
  const float override = st.sys(sysImageColour);
  if (override != 0) {
    FillRect(shell, Nearest(x0), Nearest(y0), Nearest(x0 + kIconSize), Nearest(y0 + kIconSize),
             Nearest(override));
    return;
  }
  DrawBmp(shell, *shell.machine.fs().ReadKept(st.scratchPath), x0, y0);
}

// Also when the file cannot be read, so that the next picture does not inherit the
// scale flag or the override.
struct ResetImageValues {
  SharedState& state;
  ~ResetImageValues() {
    for (const SystemValue slot : {sysImageDraw, sysImageX, sysImageY, sysImageColour}) {
      state.sys(slot) = 0;
    }
  }
};

}  // namespace

void DrawImage(Shell& shell) {
  std::string& path = shell.state.scratchPath;
  path.erase(path.find_last_not_of(' ') + 1);
  if (path.empty()) return;
  const ResetImageValues reset{shell.state};
  if (IsBmpName(path)) {
    DrawBmpImage(shell);
  } else {
    if (const auto bytes = ReadPg2(shell)) DrawPg2(shell, *bytes);
  }
}

void DrawIcon(Shell& shell, std::string_view path, int x, int y) {
  if (path.find_first_not_of(' ') == std::string_view::npos) {
    FillRect(shell, x + 1, y + 1, x + kIconSize, y + kIconSize, kDarkGrey);
    return;
  }
  SharedState& st = shell.state;
  st.scratchPath = path;
  st.sys(sysImageDraw) = 1;
  st.sys(sysImageX) = static_cast<float>(x + 1);
  st.sys(sysImageY) = static_cast<float>(y);
  DrawImage(shell);
}

}  // namespace verox
