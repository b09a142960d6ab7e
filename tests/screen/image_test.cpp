/*
 * Draws PG2 and BMP pictures on a simulated screen and compares exact pixels, counted from 1 at
 * the bottom left. A drawing is asked for through shell state: scratchPath names the file, and
 * four system values hold the point, the scale flag and the colour override. DrawImage sets those
 * values back to 0 unless the path is blank, so a test sets flag and colour anew before each draw.
 * Unclipped, a PG2 picture starts one column right of its point with its second file row on the
 * line above; a BMP starts in the point's own column.
 */
#include "screen/image.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/runtime_error.h"
#include "platform/machine.h"
#include "screen/pg2.h"
#include "screen/primitives.h"
#include "screen/test_pictures.h"
#include "support/error_number.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

using testing::BmpFile;
using testing::Pg2Header;
using testing::PictureFromRows;
using testing::PictureOf;

class Image : public testing::ShellTest {
 protected:
  // Puts a 3 x 3 picture of colour 12 where the fallback for unreadable pictures is looked up.
  // Tests of a failing fallback overwrite or delete this file.
  Image() { WritePicture("VEROX/DATEN/ICONS/fehler.pg2", PictureFromRows({"ccc", "ccc", "ccc"})); }

  void WritePicture(std::string_view onC, const Pg2Picture& picture) {
    root.Write(std::filesystem::path("C") / onC, EncodePg2(picture));
  }
  // Sets only the path and the point. The scale flag and the colour keep what the test stored
  // before, and hold for this one drawing.
  void Draw(std::string_view dosPath, float x0, float y0) {
    shell.state.scratchPath = dosPath;
    shell.state.sys(sysImageX) = x0;
    shell.state.sys(sysImageY) = y0;
    DrawImage(shell);
  }
  // Pixels (x, y) to (x + n - 1, y) as hexadecimal digits, '*' for colours above 15.
  std::string Row(int x, int y, int n) const {
    std::string row;
    for (int k = 0; k < n; ++k) {
      const uint8_t c = Pixel(x + k, y);
      row += c < 16 ? "0123456789abcdef"[c] : '*';
    }
    return row;
  }
  // Looks at the whole video memory rather than at the expected place, so a stray pixel anywhere
  // is noticed.
  bool ScreenIsBlank() const {
    const auto memory = machine.video().memory();
    return std::all_of(memory.begin(), memory.end(), [](uint8_t b) { return b == 0; });
  }
};

// The strings run from top to bottom but the file stores the bottom row first, so 111 is file row
// one and 333 is file row three.
const Pg2Picture kThreeRows = PictureFromRows({"333", "222", "111"});

// At a whole-pixel point the routine takes a shorter road; a point a quarter pixel off
// takes the general one and must land on the same pixels.
TEST_F(Image, AWholePixelPointDrawsWhatTheGeneralArithmeticDraws) {
  const std::string pictures[] = {
      EncodePg2(PictureFromRows(
          {"0123456789abcdef", "f.e.d.c.b.a.9.8.", "....77777777....", "1111111111111111"})),
      EncodePg2(PictureOf(25, 25, [](int x, int y) { return (x * 7 + y) % 17; })),
      // runs overshooting the width of 3, and a transparent run of 0 at the very end
      Pg2Header(3, 3) + "\x1F\x2F\x35\x10",
      Pg2Header(0, 4) + "\x13\x24\x35",
  };
  // Besides a plain spot, the points push pictures off the left and top (470 + 24 is beyond 480)
  // and off the right edge. Colour 0 means no override; 9 and the fraction 0.5 check that both
  // roads treat an override alike.
  const struct {
    float x, y, colour;
  } places[] = {{100, 200, 0}, {-3, 470, 0}, {630, 5, 0}, {50, 50, 9}, {50, 50, 0.5f}};
  for (const std::string& picture : pictures) {
    for (const auto& place : places) {
      root.Write("C/PIC.PG2", picture);
      std::vector<uint8_t> screens[2];
      for (int offset = 0; offset < 2; ++offset) {
        // The mode set clears the memory, so both passes start from the same blank screen.
        machine.video().SetMode(VideoMode::Vesa640x480x256);
        // This has to be stored in each pass, since the drawing before has set it back to 0.
        shell.state.sys(sysImageColour) = place.colour;
        Draw("C:\\PIC.PG2", place.x + 0.25f * offset, place.y + 0.25f * offset);
        const auto memory = machine.video().memory();
        // Copied because memory is a view of the live screen, which the second pass overwrites.
        screens[offset].assign(memory.begin(), memory.end());
      }
      EXPECT_EQ(screens[0], screens[1]) << place.x << ", " << place.y << " colour " << place.colour;
    }
  }
}

TEST_F(Image, WithoutClippingFileRowTwoLandsOnTheLineAboveTheReferencePoint) {
  WritePicture("PIC.PG2", kThreeRows);
  Draw("C:\\PIC.PG2", 10, 20);
  EXPECT_EQ(Row(10, 20, 5), "00000");  // the first file row is not drawn
  // The three pixels start at x 11, one right of the point, so the column of the point itself
  // stays 0.
  EXPECT_EQ(Row(10, 21, 5), "02220");
  EXPECT_EQ(Row(10, 22, 5), "03330");
  EXPECT_EQ(Row(10, 23, 5), "00000");
}

TEST_F(Image, WithAClippingWindowEveryRowIsDrawnExceptUnderOtherWindows) {
  WindowTable& w = shell.state.windows;
  const auto open = [&](int slot, int x, int y, int width, int height, int shown) {
    w.kind[slot] = kKindFileManager;
    w.x[slot] = static_cast<int16_t>(x);
    w.y[slot] = static_cast<int16_t>(y);
    w.width[slot] = static_cast<int16_t>(width);
    w.height[slot] = static_cast<int16_t>(height);
    w.shown[slot] = static_cast<int16_t>(shown);
  };
  open(1, 0, 0, 100, 100, kOpen);       // the window the picture belongs to
  open(2, 12, 0, 10, 21, kOpen);        // covers columns 12-22 up to line 21
  open(3, 0, 0, 640, 480, kMinimised);  // not shown: covers nothing
  // With this value set, the drawing keeps to window 1 and leaves out what open windows in front
  // of it cover.
  shell.state.sys(sysTextStyle) = 1;
  WritePicture("PIC.PG2", kThreeRows);
  Draw("C:\\PIC.PG2", 10, 20);
  EXPECT_EQ(Row(10, 20, 5), "01000");
  EXPECT_EQ(Row(10, 21, 5), "02000");
  EXPECT_EQ(Row(10, 22, 5), "03330");
}

TEST_F(Image, RunsEndTheirRowAtTheWidthAndEmptyRunsDrawNothing) {
  // A run byte holds the colour in its high digit and the length in its low one. So 23h gives
  // three pixels of colour 2, and of the following 33h only one pixel still fits in a row of 4.
  struct Case {
    const char* what;
    std::string runs;  // of the second file row of a 4 x 3 picture
    const char* drawn;
  };
  const Case cases[] = {
      {"an overshoot is dropped", "\x23\x33", "2223"},
      {"20h is an empty colour run", "\x22\x20\x32", "2233"},
      {"10h 00 is an empty transparent run", std::string("\x22\x10\x00\x32", 4), "2233"},
      {"a transparent run leaves the screen", "\x21\x10\x02\x31", "2993"},
  };
  for (const Case& c : cases) {
    // A background of 9 tells a skipped pixel from one drawn in colour 0.
    FillRect(shell, 1, 1, 640, 480, 9);
    root.Write("C/RUNS.PG2", Pg2Header(4, 3) + "\x14" + c.runs + "\x44");
    Draw("C:\\RUNS.PG2", 10, 20);
    EXPECT_EQ(Row(11, 21, 4), c.drawn) << c.what;
    EXPECT_EQ(Row(11, 22, 4), "4444") << c.what;  // the next row starts afresh
  }
}

TEST_F(Image, TheScaleFlagThinsA50x50PictureToEverySecondRowAndHalfItsColumns) {
  // Odd file rows (counted from 1 at the bottom) in colours 1-5 by stripes of 10
  // columns, even rows in 9-13: only odd rows may show.
  WritePicture("BIG.PG2", testing::PictureOf(50, 50, [](int column, int line) {
                 return ((50 - line) % 2 == 1 ? 1 : 9) + column / 10;
               }));
  shell.state.sys(sysImageDraw) = 1;
  Draw("C:\\BIG.PG2", 100, 200);
  const std::string blank(27, '0');
  EXPECT_EQ(Row(100, 200, 27), blank);
  // Of the 50 rows 25 are odd, and the first of them is not drawn, which leaves 24 lines, 201 to
  // 224. Each stripe of 10 columns shrinks to 5 pixels.
  for (int y = 201; y <= 224; ++y) {
    EXPECT_EQ(Row(100, y, 27), "011111222223333344444555550") << y;
  }
  EXPECT_EQ(Row(100, 225, 27), blank);
}

TEST_F(Image, TheScaleFlagDrawsA25x25PictureOneToOne) {
  WritePicture("ICON.PG2", testing::PictureOf(25, 25, [](int column, int line) {
                 return (column * line) % 7 == 3 ? kPg2Transparent : (column + 2 * line) % 16;
               }));
  // The unscaled drawing serves as the reference for the scaled one. It comes before the flag is
  // set, and the compared 27 x 27 block includes a margin of one pixel on each side.
  Draw("C:\\ICON.PG2", 50, 50);
  shell.state.sys(sysImageDraw) = 1;
  Draw("C:\\ICON.PG2", 300, 300);
  for (int dy = 0; dy <= 26; ++dy) EXPECT_EQ(Row(300, 300 + dy, 27), Row(50, 50 + dy, 27)) << dy;
  // Guards against both drawings being blank, which would also make the blocks equal.
  EXPECT_NE(Row(50, 60, 27), std::string(27, '0'));
}

TEST_F(Image, TheColourOverrideRecoloursEveryPixelButTheTransparentOnes) {
  FillRect(shell, 1, 1, 640, 480, 9);
  WritePicture("PIC.PG2", PictureFromRows({"1.2", "3.4", "5.6"}));
  shell.state.sys(sysImageColour) = 13;
  Draw("C:\\PIC.PG2", 10, 20);
  // The middle column is transparent in each row, so the 9 of the screen stays between two pixels
  // recoloured to 13.
  EXPECT_EQ(Row(11, 21, 3), "d9d");
  EXPECT_EQ(Row(11, 22, 3), "d9d");
  EXPECT_EQ(Row(11, 20, 3), "999");
}

TEST_F(Image, AFileThatIsNotPg2IsShownAsTheErrorPicture) {
  root.Write("C/NOTE.PG2", "hello");
  Draw("C:\\NOTE.PG2", 10, 20);
  // The fallback replaces the path in the shell state, so the caller can see that the error
  // picture was drawn instead.
  EXPECT_EQ(shell.state.scratchPath, kErrorImage);
  EXPECT_EQ(Row(10, 21, 5), "0ccc0");
}

// Here the fallback would fall back to itself, so the drawing has to stop after one try instead of
// going round forever.
TEST_F(Image, AnErrorPictureThatIsNotPg2DrawsNothingAndEnds) {
  root.Write("C/VEROX/DATEN/ICONS/fehler.pg2", "broken");
  root.Write("C/NOTE.PG2", "hello");
  Draw("C:\\NOTE.PG2", 10, 20);
  EXPECT_TRUE(ScreenIsBlank());
  EXPECT_EQ(shell.state.sys(sysImageX), 0);
}

TEST_F(Image, AMissingFileIsError53AndStillResetsTheImageValues) {
  root.Write("C/NOTE.PG2", "hello");
  std::filesystem::remove(root.C("VEROX/DATEN/ICONS/fehler.pg2"));
  // The third path does exist but is no PG2 file, so the file reported missing is the deleted
  // error picture.
  for (const char* path : {"C:\\NONE.PG2", "C:\\NONE.BMP", "C:\\NOTE.PG2"}) {
    // Stored anew for each path, or the check for 0 would pass after the first one without testing
    // anything.
    shell.state.sys(sysImageDraw) = 1;
    EXPECT_EQ(testing::ErrorNumberOf([&] { Draw(path, 10, 20); }), kErrFileNotFound) << path;
    EXPECT_EQ(shell.state.sys(sysImageDraw), 0) << path;
  }
}

TEST_F(Image, TheImageValuesAreZeroAfterDrawingAndKeptForAnEmptyPath) {
  WritePicture("PIC.PG2", kThreeRows);
  root.Write("C/PIC.BMP", BmpFile(40, 4, {}, {{1}}));
  // Gives the four values something other than 0, so that a reset can be told from values that
  // were never set.
  const auto set = [&] {
    for (auto [slot, value] :
         {std::pair{sysImageDraw, 1}, {sysImageX, 10}, {sysImageY, 20}, {sysImageColour, 13}}) {
      shell.state.sys(slot) = static_cast<float>(value);
    }
  };
  // The two spaces after the second name check that the path is trimmed before its type is looked
  // at.
  for (const char* path : {"C:\\PIC.PG2", "C:\\PIC.BMP  "}) {
    set();
    shell.state.scratchPath = path;
    DrawImage(shell);
    for (const SystemValue slot : {sysImageDraw, sysImageX, sysImageY, sysImageColour}) {
      EXPECT_EQ(shell.state.sys(slot), 0) << path << " value " << slot;
    }
  }
  set();
  // Trimming leaves an empty path, and the drawing returns before its reset: the colour is still
  // 13 afterwards.
  shell.state.scratchPath = "   ";
  DrawImage(shell);
  EXPECT_EQ(shell.state.sys(sysImageColour), 13);
  EXPECT_TRUE(shell.state.scratchPath.empty());
}

TEST_F(Image, AnIconWithoutAPictureIsADarkGreySquare) {
  DrawIcon(shell, "", 100, 200);
  const auto memory = machine.video().memory();
  // The count and the two opposite corners together fix the square: 25 pixels each way, from x + 1
  // and y + 1 on.
  EXPECT_EQ(std::count(memory.begin(), memory.end(), 8), 25 * 25);
  EXPECT_EQ(Pixel(101, 201), 8);
  EXPECT_EQ(Pixel(125, 225), 8);
}

TEST_F(Image, AnIconIsDrawnScaledToTheRightOfItsCorner) {
  WritePicture("ICON.PG2", testing::PictureOf(50, 50, [](int, int) { return 5; }));
  DrawIcon(shell, "C:\\ICON.PG2", 100, 200);
  EXPECT_EQ(shell.state.scratchPath, "C:\\ICON.PG2");
  EXPECT_EQ(Row(101, 201, 3), "055");  // the reference point is x + 1, drawn from x + 2
  EXPECT_EQ(Row(101, 200, 3), "000");
  // DrawIcon turns the scale flag on for its own drawing, and it must not stay on for the next
  // picture.
  EXPECT_EQ(shell.state.sys(sysImageDraw), 0);
}

// Palette entries and the system colour each is nearest to.
const std::vector<testing::BmpColour> kBmpPalette = {
    {0, 0, 0},        // black: 0
    {255, 255, 255},  // 63, 63, 63: white 15
    {170, 0, 0},      // 42, 0, 0: red 4
    {100, 100, 100},  // 25, 25, 25: dark grey 8
    {0, 0, 84},       // 0, 0, 21: as far from black as from blue, the lower wins: 0
    {40, 80, 120},    // 10, 20, 30: entry 9, changed by the test
};

TEST_F(Image, BmpPicturesAreDrawnBottomRowFirstInTheNearestSystemColours) {
  // Both header sizes are tried because their palettes differ: four bytes an entry after a 40-byte
  // header, three after a 12-byte one.
  for (int headerSize : {40, 12}) {
    FillRect(shell, 1, 1, 640, 480, 7);
    // This equals palette entry 5 divided by 4 (40, 80, 120). The match to 9 succeeds only if the
    // search uses the colours loaded now, not the standard ones.
    machine.video().dac().SetEntry(9, {10, 20, 30});
    // Taken after the change to entry 9. The picture's own palette is only compared with these
    // colours and must never be loaded into them.
    const auto before = machine.video().dac().Entries();
    root.Write("C/PIC.BMP", BmpFile(headerSize, 4, kBmpPalette, {{1, 2, 3}, {4, 5, 0}}));
    Draw("C:\\pic.bmp", 100, 50);
    // Entries 1, 2, 3 become 15, 4 and 8. They start at x 100, the point's own column, and the 7
    // on either side is untouched screen.
    EXPECT_EQ(Row(99, 51, 5), "7f487") << headerSize;
    EXPECT_EQ(Row(99, 52, 5), "70907") << headerSize;
    EXPECT_EQ(Row(99, 50, 5), "77777") << headerSize;
    EXPECT_EQ(machine.video().dac().Entries(), before) << headerSize;
  }
}

TEST_F(Image, OnlyBmpPicturesOfBitCount4AreDrawn) {
  const std::vector<std::vector<uint8_t>> rows = {{1, 1, 1}};
  const std::string files[] = {
      BmpFile(40, 1, {{255, 255, 255}, {255, 255, 255}}, rows),
      BmpFile(40, 8, std::vector<testing::BmpColour>(256, {255, 255, 255}), rows),
      BmpFile(40, 24, {}, rows),
      BmpFile(108, 4, kBmpPalette, rows),  // a header this routine does not know
  };
  const auto before = machine.video().dac().Entries();
  // The screen is not cleared between files, so the single check after the loop covers all four.
  for (const std::string& file : files) {
    root.Write("C/PIC.BMP", file);
    Draw("C:\\PIC.BMP", 100, 50);
  }
  EXPECT_TRUE(ScreenIsBlank());
  EXPECT_EQ(machine.video().dac().Entries(), before);
}

TEST_F(Image, ABmpWithTheColourOverrideIsAFilled26x26Square) {
  shell.state.sys(sysImageColour) = 12;
  // No such file exists, so opening it would raise the file-not-found error instead of drawing.
  Draw("C:\\NONE.BMP", 100, 200);  // the file is not read
  const auto memory = machine.video().memory();
  // The square includes both the point and the point plus 25, which makes it 26 wide, one more
  // than an icon without a picture.
  EXPECT_EQ(std::count(memory.begin(), memory.end(), 12), 26 * 26);
  EXPECT_EQ(Pixel(100, 200), 12);
  EXPECT_EQ(Pixel(125, 225), 12);
}

TEST_F(Image, DamagedFilesDrawOnlyWhatTheirRowsHoldAndNothingBeyondTheScreen) {
  // Drawn at (-5, 470), so that rows run off the left and the top of the screen.
  const std::string bmp = BmpFile(40, 4, kBmpPalette, {{1, 2, 3}});
  std::string hugeBmp = bmp;
  // Bytes 18 to 25 of a BMP hold width and height, low byte first; both become 2147483647. Row
  // sizes and end positions worked out from them in 32 bits would overflow.
  hugeBmp.replace(18, 8, std::string("\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F", 8));
  std::string upsideDownBmp = bmp;
  // Replaces only the height, with -2, the form BMP uses for rows stored from the top down. This
  // routine draws nothing for it.
  upsideDownBmp.replace(22, 4, std::string("\xFE\xFF\xFF\xFF", 4));
  struct Box {
    // Both corners are included, and the boxes are already cut to the screen: a run from x -4 to
    // 10 is listed as 1 to 10.
    int colour, x1, y1, x2, y2;
  };
  struct Case {
    const char* what;
    const char* type;
    std::string bytes;
    std::vector<Box> drawn, drawnScaled;
  };
  const Case cases[] = {
      {"a header cut after the letters: 0 x 0", "PG2", "PG2", {}, {}},
      {"a first row that never ends (and is never drawn)",
       "PG2",
       Pg2Header(0xFFFF, 0xFFFF) + "\xFF\x10",
       {},
       {}},
      {"taller than the screen: rows 2 to 11 fill lines 471 to 480, x -4 to 10; scaled, "
       "481 rows are not one of the 25",
       "PG2",
       Pg2Header(1, 0xFFFF) + std::string(2000, '\x1F'),
       {{1, 1, 471, 10, 480}},
       {}},
      {"width 0: every run is a row; scaled, runs take no room",
       "PG2",
       Pg2Header(0, 5) + "\x1F\x2F\x3F",
       {{2, 1, 471, 10, 471}, {3, 1, 472, 10, 472}},
       {}},
      {"an empty file", "BMP", "", {}, {}},
      {"no header size", "BMP", "BM", {}, {}},
      {"no pixel bytes", "BMP", bmp.substr(0, 60), {}, {}},
      // Only the first row's four bytes are there: pixels 6 and 7 (colour 0, black) show.
      {"a huge size", "BMP", hugeBmp, {{0, 1, 471, 2, 471}}, {{0, 1, 471, 2, 471}}},
      {"a negative height", "BMP", upsideDownBmp, {}, {}},
  };
  const auto dac = machine.video().dac().Entries();
  for (const Case& c : cases) {
    for (int scaled : {0, 1}) {
      SCOPED_TRACE(std::string(c.what) + (scaled ? ", scaled" : ""));
      // With 9 as the background, even pixels drawn in black can be seen, as the huge size case
      // needs.
      FillRect(shell, 1, 1, 640, 480, 9);
      const std::string path = std::string("C:\\BAD.") + c.type;
      root.Write(std::string("C/BAD.") + c.type, c.bytes);
      shell.state.sys(sysImageDraw) = static_cast<float>(scaled);
      // 0 stands for no error raised: damaged contents end the drawing quietly, unlike a missing
      // file.
      EXPECT_EQ(testing::ErrorNumberOf([&] { Draw(path, -5, 470); }), 0);
      const auto memory = machine.video().memory();
      // The result is copied before the expected boxes are painted on the same screen. The view in
      // memory then shows those boxes when the two are compared.
      const std::vector<uint8_t> drawn(memory.begin(), memory.end());

      FillRect(shell, 1, 1, 640, 480, 9);
      for (const Box& b : scaled ? c.drawnScaled : c.drawn) {
        FillRect(shell, b.x1, b.y1, b.x2, b.y2, b.colour);
      }
      EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), memory.begin()));
      EXPECT_EQ(shell.state.scratchPath, path) << "a file of its type is not the error picture";
      EXPECT_EQ(shell.state.sys(sysImageDraw), 0);
      EXPECT_EQ(machine.video().dac().Entries(), dac);
    }
  }
}

}  // namespace
}  // namespace verox
