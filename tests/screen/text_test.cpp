/*
 * Draws short texts and checks which pixels change. Each test relies on a made-up ISF font,
 * written to the machine's file system, whose glyph lines are simple bit patterns, so the screen
 * shows which glyph, line and bit was drawn. Small text and window clipping are switched through
 * shell.state.sys before drawing. Pixels still in the background colour count as not drawn.
 */
#include "screen/text.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/runtime_error.h"
#include "platform/machine.h"
#include "screen/isf_font.h"
#include "screen/primitives.h"
#include "support/error_number.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

// No text here is drawn in this colour, so a pixel that shows it was left alone.
constexpr int kScreen = 3;
constexpr int kX = 100;
constexpr int kY = 200;

// 'A' has only its bottom-left and top-right pixels set; every other glyph keeps its own
// code in its bottom line, so a drawn cell tells which glyph it shows.
uint8_t MarkerGlyphs(int code, int line) {
  // The two pixels sit in opposite corners, so a glyph flipped in just one direction would put
  // them elsewhere.
  if (code == 'A') return line == 1 ? 0x01 : line == 16 ? 0x80 : 0x00;
  return line == 1 ? static_cast<uint8_t>(code) : 0x00;
}

class Text : public testing::ShellTest {
 protected:
  Text() {
    UseFont(testing::IsfFont(MarkerGlyphs));
    shell.state.fontFile = testing::kTestFontFile;
    FillRect(shell, 1, 1, 640, 480, kScreen);
  }
  // Overwrites the file that the constructor made the configured font, so the next Draw shows the
  // new glyphs.
  void UseFont(const std::string& bytes) { machine.fs().WriteAll(testing::kTestFontFile, bytes); }
  // Takes the background before the foreground, the reverse of DrawTextAt's order.
  void Draw(const std::string& text, int background, int foreground, int x = kX, int y = kY) {
    DrawTextAt(shell, x, y, text, foreground, background);
  }
  // The bits of one screen line of the cell with left column `left`: bit k set where
  // column k shows `colour`.
  int LineBits(int left, int y, int colour) const {
    int bits = 0;
    for (int k = 0; k < 8; ++k) bits |= (Pixel(left + k, y) == colour) << k;
    return bits;
  }
  int CountOf(int colour) const {
    int n = 0;
    // Counts the visible screen only; video memory is larger than these 307200 bytes.
    for (uint8_t p : machine.video().memory().first(640 * 480)) n += p == colour;
    return n;
  }
};

TEST_F(Text, GlyphLinesRunUpwardsWithBitZeroInTheLeftColumnEightPixelsRightOfX) {
  Draw("A", -1, 9);
  EXPECT_EQ(Pixel(kX + 8, kY + 1), 9);
  EXPECT_EQ(Pixel(kX + 15, kY + 16), 9);
  // Exactly two pixels on the whole screen rule out strays outside the cell.
  EXPECT_EQ(CountOf(9), 2);
}

TEST_F(Text, TheColoursDecideWhichPixelsAreDrawn) {
  struct Case {
    int background, foreground, clearShows, setShows;
  };
  const Case cases[] = {
      {-1, 9, kScreen, 9},   // no background: only the set bits
      {0, 9, 0, 9},          // a black 8 x 16 block behind the glyph
      {0, 252, 0, kScreen},  // foreground 252: the background alone remains
      {252, 9, kScreen, 9},  // 252 as background is not drawn either
      {-1, -1, kScreen, kScreen},
  };
  for (const Case& c : cases) {
    FillRect(shell, 1, 1, 640, 480, kScreen);
    Draw("A", c.background, c.foreground);
    SCOPED_TRACE(::testing::Message()
                 << "background " << c.background << ", foreground " << c.foreground);
    // (kX + 8, kY + 1) is a set bit of 'A'; the next two points are clear bits right beside and
    // below its set pixels.
    EXPECT_EQ(Pixel(kX + 8, kY + 1), c.setShows);
    EXPECT_EQ(Pixel(kX + 9, kY + 1), c.clearShows);
    EXPECT_EQ(Pixel(kX + 15, kY + 15), c.clearShows);
    // A cell has 8 * 16 = 128 pixels, 2 set and 126 clear; each group is subtracted only if it was
    // drawn over the screen colour.
    EXPECT_EQ(CountOf(kScreen),
              640 * 480 - (c.clearShows == kScreen ? 0 : 126) - (c.setShows == kScreen ? 0 : 2));
  }
}

TEST_F(Text, TheForegroundGoesBackTo251EvenForAnEmptyText) {
  for (const std::string text : {"A", ""}) {
    Draw(text, 4, 9, 30, 40);
    // After the call the foreground slot is back at its default, while the background and the
    // position keep the values passed in.
    EXPECT_EQ(shell.state.textColour[2], kDefaultTextColour);
    EXPECT_EQ(shell.state.textColour[1], 4);
    EXPECT_EQ(shell.state.textPos[1], 30);
    EXPECT_EQ(shell.state.textPos[2], 40);
  }
  EXPECT_EQ(CountOf(kScreen), 640 * 480 - 128);  // the empty text drew nothing
}

TEST_F(Text, EachCodeShowsItsGlyphAndCodesZeroToFiveBorrowTwelveDownToSeven) {
  struct Case {
    int code, glyph;
  };
  // A code c from 0 to 5 shows glyph 12 - c: 0 gives 12, 3 gives 9 and 5 gives 7.
  const Case cases[] = {{7, 7}, {'B', 'B'}, {200, 200}, {255, 255}, {0, 12}, {3, 9}, {5, 7}};
  for (const Case& c : cases) {
    FillRect(shell, 1, 1, 640, 480, kScreen);
    Draw(std::string(1, static_cast<char>(c.code)), 0, 1);
    EXPECT_EQ(LineBits(kX + 8, kY + 1, 1), c.glyph) << "code " << c.code;
  }
}

TEST_F(Text, CodeSixDrawsNothingButKeepsItsPlace) {
  Draw(std::string("\x07\x06\x08", 3), 0, 1);
  EXPECT_EQ(LineBits(kX + 8, kY + 1, 1), 7);
  // The screen colour shows through although a background of 0 was asked for, and code 8 still
  // lands one full cell further on.
  EXPECT_EQ(LineBits(kX + 16, kY + 1, kScreen), 0xFF);
  EXPECT_EQ(LineBits(kX + 16, kY + 16, kScreen), 0xFF);
  EXPECT_EQ(LineBits(kX + 24, kY + 1, 1), 8);
}

TEST_F(Text, SmallTextPutsSixteenGlyphLinesOnElevenScreenLines) {
  shell.state.sys(sysSmallText) = 1;
  struct Case {
    int glyphLine, screenLine;
  };
  const Case cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 2}, {9, 6}, {15, 10}, {16, 10}};
  for (const Case& c : cases) {
    UseFont(testing::IsfFont([&](int, int b) { return b == c.glyphLine ? 0xFF : 0x00; }));
    FillRect(shell, 1, 1, 640, 480, kScreen);
    // Without a background the empty glyph line of a shared pair erases nothing, so the filled one
    // stays visible whichever comes last.
    Draw("A", -1, 9);
    SCOPED_TRACE(::testing::Message() << "glyph line " << c.glyphLine);
    EXPECT_EQ(LineBits(kX + 8, kY + c.screenLine, 9), 0xFF);
    EXPECT_EQ(CountOf(9), 8);
  }
}

TEST_F(Text, InSmallTextTheLaterGlyphLineWinsASharedScreenLine) {
  shell.state.sys(sysSmallText) = 1;
  UseFont(testing::IsfFont([](int, int b) { return b == 3 ? 0xFF : 0x00; }));
  Draw("A", 0, 9);
  EXPECT_EQ(LineBits(kX + 8, kY + 2, 0), 0xFF);  // line 4, all background, came last
}

TEST_F(Text, PixelsInsideAnotherOpenWindowAreLeftOutWhileClipping) {
  // Window 2 covers x 108 to 111 (both ends) of the text; window 1 covers all of it.
  WindowTable& w = shell.state.windows;
  for (int slot : {1, 2}) {
    w.kind[slot] = kKindMessage;
    w.shown[slot] = kOpen;
  }
  // Window 1 encloses the whole text, so clipping for window 2 leaves nothing of it.
  w.x[1] = 50, w.y[1] = 150, w.width[1] = 200, w.height[1] = 200;
  w.x[2] = 108, w.y[2] = 150, w.width[2] = 3, w.height[2] = 100;
  UseFont(testing::IsfFont([](int, int) { return 0xFF; }));
  struct Case {
    float clipWindow;
    bool small;
    int expectedBits;
  };
  // The text cell starts at x 108, so window 2 hides bits 0 to 3 and leaves 0xF0. A clip window of
  // 1.7 counts as 1, since rounding to 2 would give 0x00. Zero switches clipping off, and small
  // text ignores it.
  const Case cases[] = {
      {1, false, 0xF0}, {1.7f, false, 0xF0}, {0, false, 0xFF}, {1, true, 0xFF}, {2, false, 0x00}};
  for (const Case& c : cases) {
    shell.state.sys(sysTextStyle) = c.clipWindow;
    shell.state.sys(sysSmallText) = c.small ? 1 : 0;
    FillRect(shell, 1, 1, 640, 480, kScreen);
    Draw("A", -1, 9);
    EXPECT_EQ(LineBits(kX + 8, kY + 1, 9), c.expectedBits)
        << "clipping window " << c.clipWindow << (c.small ? ", small" : "");
  }
}

TEST_F(Text, AChangedFontFileCountsAtTheNextCall) {
  root.Age();  // kept by the drives between calls, as in a run
  Draw("A", -1, 9);
  UseFont(testing::IsfFont([](int, int) { return 0xFF; }));
  Draw("A", -1, 9);
  // The solid glyph covers the earlier 'A' at the same place, so the count is one full cell.
  EXPECT_EQ(CountOf(9), 128);
  // Rewritten in place by another program, the same size.
  root.Age();
  Draw("A", -1, 9);
  // Writes through the host path, past the machine's file system. The temporary stream closes at
  // the end of the statement, so the bytes are in the file before the next Draw.
  std::ofstream(machine.fs().HostPath(testing::kTestFontFile), std::ios::binary)
      << testing::IsfFont([](int, int) { return 0x0F; });
  // Without this the solid cell drawn before would still be there and the count would stay 128.
  FillRect(shell, 1, 1, 640, 480, 0);
  Draw("A", -1, 9);
  // 0x0F sets 4 of the 8 columns on 16 lines, which makes 64.
  EXPECT_EQ(CountOf(9), 64);
}

TEST_F(Text, WithoutAConfiguredFontTheSystemFontIsUsed) {
  machine.fs().WriteAll(kSystemFontFile, testing::IsfFont([](int, int) { return 0xFF; }));
  shell.state.fontFile.clear();
  Draw("A", -1, 9);
  EXPECT_EQ(CountOf(9), 128);
}

TEST_F(Text, AMissingFontFileIsError53) {
  shell.state.fontFile = "C:\\VEROX\\DATEN\\FONTS\\NONE.ISF";
  // Setting the name raises nothing by itself; the error comes from the Draw that needs the font.
  EXPECT_EQ(testing::ErrorNumberOf([&] { Draw("A", -1, 9); }), kErrFileNotFound);
}

}  // namespace
}  // namespace verox
