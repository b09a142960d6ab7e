#include "screen/text.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/machine.h"
#include "screen/clipping.h"
#include "screen/primitives.h"

namespace verox {
namespace {

constexpr int kGlyphLines = 16;
constexpr int kGlyphWidth = 8;
// Code 6 computes to file position 0, before the first byte of the font. We let it draw
// nothing at all, background included; it still takes its 8 columns.
constexpr unsigned char kCodeWithoutGlyph = 6;

// File offset of the first byte of a glyph: position 16(g - 6) counted from 1 for codes
// 7-255, and position 96 - 16g for codes 0-5.
std::size_t GlyphOffset(unsigned char code) {
  if (code < kCodeWithoutGlyph) return static_cast<std::size_t>(96 - 16 * code - 1);
  return static_cast<std::size_t>(16 * code - 97);
}

bool IsDrawn(int colour) {
  return colour != kNoColour && colour != kFlatColour;
}

// Small text mode puts glyph line b on y + floor(b / 1.5), that is floor(2b / 3).
int ScreenLine(int y, int b, bool small) {
  return small ? y + 2 * b / 3 : y + b;
}

}  // namespace

void DrawText(Shell& shell) {
  SharedState& st = shell.state;
  // The font file counts at every call, so a font chosen or changed a moment ago counts
  // at once (the drives keep it while it does not change). A configuration that names no
  // font gets the system font.
  const auto fontFile =
      shell.machine.fs().ReadKept(st.fontFile.empty() ? kSystemFontFile : st.fontFile);
  const std::string& font = *fontFile;
  const int x = st.textPos[1];
  const int y = st.textPos[2];
  // The colour of a clear and of a set bit as a pixel takes it; -1: not drawn.
  const auto drawn = [](int colour) { return IsDrawn(colour) ? colour & 0xFF : -1; };
  const int colourOfBit[2] = {drawn(st.textColour[1]), drawn(st.textColour[2])};
  const bool small = st.sys(sysSmallText) != 0;
  const int clipWindow = small ? 0 : ClippingWindow(shell);

  int left = x;
  for (const char c : st.textOut) {
    left += kGlyphWidth;
    const auto code = static_cast<unsigned char>(c);
    if (code == kCodeWithoutGlyph) continue;
    const std::size_t offset = GlyphOffset(code);
    for (int b = 1; b <= kGlyphLines; ++b) {
      // A short font file reads as clear bits past its end.
      const std::size_t at = offset + static_cast<std::size_t>(b - 1);
      const unsigned bits = at < font.size() ? static_cast<uint8_t>(font[at]) : 0U;
      const int line = ScreenLine(y, b, small);
      if (clipWindow == 0) {
        PutBits(shell, left, line, bits, kGlyphWidth, colourOfBit[0], colourOfBit[1]);
        continue;
      }
      for (int k = 0; k < kGlyphWidth; ++k) {
        const int colour = colourOfBit[(bits >> k) & 1U];
        if (colour < 0 || CoveredByOtherWindow(shell, left + k, line, clipWindow)) continue;
        PutPixel(shell, left + k, line, colour);
      }
    }
  }
  st.textColour[2] = kDefaultTextColour;
}

void DrawTextAt(Shell& shell, int x, int y, std::string_view text, int foreground, int background) {
  SharedState& st = shell.state;
  st.textOut = text;
  st.textPos[1] = static_cast<int16_t>(x);
  st.textPos[2] = static_cast<int16_t>(y);
  st.textColour[1] = static_cast<int16_t>(background);
  st.textColour[2] = static_cast<int16_t>(foreground);
  DrawText(shell);
}

void ShortenPath(Shell& shell, std::string_view path, int maxLength) {
  std::string s(path);
  const auto fits = [&] { return std::ssize(s) <= maxLength; };
  if (fits() || s.find('\\') == std::string::npos) {
    shell.state.textOut = s;
    return;
  }
  // Positions below are 0-based; the scan starts at the third character.
  auto folds = std::count(s.begin(), s.end(), '\\') - 1;
  std::size_t scanFrom = 2;
  while (folds > 0 && !fits()) {
    const std::size_t first = s.find('\\', scanFrom);
    if (first == std::string::npos) break;
    const std::size_t second = s.find('\\', first + 1);
    if (second == std::string::npos) break;
    s = s.substr(0, first + 1) + "..." + s.substr(second);
    --folds;
    // Two characters before where the second backslash was: after a short folder name
    // this lands on an earlier "...", which may then be folded again.
    scanFrom = second - 2;
  }
  if (!fits()) s = "~" + s.substr(s.size() - static_cast<std::size_t>(std::max(maxLength, 0)));
  shell.state.textOut = s;
}

}  // namespace verox
