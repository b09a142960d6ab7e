// The screen's look against the shell's drawing: every way the shell draws, between two
// looks, is reported as changed rows, a look after no drawing reports none, and in a
// desktop session with the clock running the window's frame, kept up from the reported
// rows alone, is at every cycle what the screen shows.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "desktop/desktop_fixture.h"
#include "frontend/screen_change.h"
#include "frontend/screen_render.h"
#include "platform/machine.h"
#include "platform/video_bios.h"
#include "screen/cursor.h"
#include "screen/primitives.h"
#include "screen/text.h"
#include "screen/widgets.h"
#include "screen/window_file.h"
#include "script/script.h"
#include "shell/main_loop.h"
#include "support/shell_fixture.h"
#include "system/vga16_screen.h"

namespace verox {
namespace {

using Bands = std::vector<RowBand>;

// What the mode shows, read without a way out to writable pixels.
std::vector<uint8_t> Shown(const Machine& machine) {
  // Through the const reference only const members can be called. A writable span taken here would
  // count as a hand-out, and the next look would compare rows because of the test and not because
  // of the drawing.
  const Video& video = machine.video();
  switch (video.mode()) {
    case VideoMode::Vga320x200x256:
      return {video.memory().begin(), video.memory().begin() + 320 * 200};
    case VideoMode::Vga640x480x16:
      return {video.sixteenColour().begin(), video.sixteenColour().end()};
    case VideoMode::Vesa640x480x256:
      return {video.memory().begin(), video.memory().begin() + Video::kScreenBytes};
    case VideoMode::Text80x25:
      break;
  }
  // Text mode gives no pixels here, so a drawing made in it would count as having changed no row.
  return {};
}

// Gives each changed row once, in rising order. The scan runs row by row, so looking at the last
// entry is enough to drop duplicates: at width 640, index 153920 belongs to row 240. Both images
// must have the same size, which holds as long as the drawing leaves the mode alone.
std::vector<int> ChangedRows(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after,
                             int width) {
  std::vector<int> rows;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const int row = static_cast<int>(i) / width;
    if (before[i] != after[i] && (rows.empty() || rows.back() != row)) rows.push_back(row);
  }
  return rows;
}

// A band ends before first + count: one of 16 rows from row 10 covers rows 10 to 25.
bool Covered(const Bands& bands, int row) {
  for (const RowBand& band : bands) {
    if (row >= band.first && row < band.first + band.count) return true;
  }
  return false;
}

// Calls the video BIOS handler directly with the registers a program would load. The set-ups below
// use it to switch the mode, with the mode number in the low byte of AX.
void Bios(Shell& shell, uint16_t ax, uint16_t bx = 0) {
  Registers regs;
  regs.ax = ax;
  regs.bx = bx;
  VideoBiosInterrupt(shell.machine.video(), regs);
}

// An image of the bank window: 100 bytes of colour 5.
std::string WindowImageOfColourFive() {
  // The length 7 is given because the header holds zero bytes, at which a plain literal would be
  // cut short.
  return std::string("\xFD\x00\xA0\x00\x00\x64\x00", 7) + std::string(100, '\x05');
}

// One way of drawing. Whatever setUp changes is taken up by the first look, so only the effect of
// draw is measured. Both are plain function pointers, so the lambdas in the table cannot capture
// anything and work on the shell they are handed.
struct Drawing {
  const char* name;
  void (*setUp)(Shell&);  // before the first look
  void (*draw)(Shell&);
};

void Vesa(Shell&) {}
void Sixteen(Shell& shell) {
  Bios(shell, 0x0012);
}
void Vga13h(Shell& shell) {
  Bios(shell, 0x0013);
}
// Clearing a screen that is already blank would change no row and fail the test's own check, so
// the screen is filled with colour 9 first.
void SixteenFilled(Shell& shell) {
  Bios(shell, 0x0012);
  Vga16Fill(shell, 1, 1, 640, 480, 9);
}
// The cursor starts hidden, so that the first look sees a screen without it and showing it is the
// change under test.
void ShellCursor(Shell& shell) {
  shell.state.mouseReady = true;
  shell.state.cursorImage = std::string(256, '\x0F');
  shell.state.sys(sysCursorMode) = kCursorHidden;
  shell.state.mouseX = 200;
  shell.state.mouseY = 300;
}

// Each entry has to leave at least one visible byte different from what its set-up left there,
// which is why the colours differ from the background. A new way of drawing in the shell needs an
// entry of its own here to be covered.
const Drawing kDrawings[] = {
    {"PutPixel", Vesa, [](Shell& s) { PutPixel(s, 320, 240, 9); }},
    {"FillRectWholeLines", Vesa, [](Shell& s) { FillRect(s, 1, 100, 640, 120, 9); }},
    {"FillRectPartLines", Vesa, [](Shell& s) { FillRect(s, 10, 100, 50, 120, 9); }},
    {"PutRow", Vesa, [](Shell& s) { PutRow(s, 5, 7, "\x01\x02\x03", false); }},
    {"PutRowTransparent", Vesa, [](Shell& s) { PutRow(s, 5, 7, "\x10\x02\x10", true); }},
    {"PutBits", Vesa, [](Shell& s) { PutBits(s, 30, 400, 0x5A, 8, 1, 15); }},
    {"Text", Vesa, [](Shell& s) { DrawTextAt(s, 100, 200, "Ab", 15, 0); }},
    {"Box", Vesa, [](Shell& s) { DrawBevel(s, 50, 50, 150, 100, 1); }},
    {"ClearScreenThroughTheBanks", Vesa, [](Shell& s) { ClearScreen(s, 9); }},
    {"WindowImage", Vesa,
     [](Shell& s) {
       SelectBank(s, 1);
       PutWindowImage(s, WindowImageOfColourFive(), 640 * 10);
     }},
    {"WindowBytesFromAFile", Vesa,
     [](Shell& s) {
       s.machine.fs().WriteAll("C:\\BYTES.SCR", WindowImageOfColourFive());
       SelectBank(s, 3);
       LoadWindowBytes(s, "C:\\BYTES.SCR", 0);
     }},
    {"ShellCursor", ShellCursor,
     [](Shell& s) {
       ShowCursor(s);
       UpdateCursor(s);
     }},
    {"Vga16Pixel", Sixteen, [](Shell& s) { Vga16Pixel(s, 10, 10, 4); }},
    {"Vga16Fill", Sixteen, [](Shell& s) { Vga16Fill(s, 1, 1, 640, 3, 4); }},
    {"Vga16Print", Sixteen, [](Shell& s) { Vga16Print(s, 3, 3, "Ab", 14); }},
    {"Vga16Box", Sixteen, [](Shell& s) { Vga16Box(s, 20, 20, 300, 200, 2); }},
    {"Vga16Clear", SixteenFilled, [](Shell& s) { Vga16Clear(s); }},
    {"Mode13hMemory", Vga13h, [](Shell& s) { s.machine.video().memory()[320 * 150 + 3] = 7; }},
};

// GoogleTest finds this by its name and the parameter's type, and then prints the name in messages
// instead of the raw bytes of the struct.
void PrintTo(const Drawing& drawing, std::ostream* out) {
  *out << drawing.name;
}

class ShellDrawing : public testing::ShellTest, public ::testing::WithParamInterface<Drawing> {};

// The first look takes up the set-up and the second proves the screen has settled. Then the pixels
// are copied, the drawing runs, and each row that really differs must lie in a reported band.
// Bands may hold unchanged rows as well, since near rows are joined, so the test does not ask for
// an exact match.
TEST_P(ShellDrawing, IsReportedAsChangedRowsAndAfterItNothingIs) {
  GetParam().setUp(shell);
  ScreenChange change;
  change.Update(machine);
  ASSERT_EQ(change.Update(machine), Bands{});
  const std::vector<uint8_t> before = Shown(machine);
  GetParam().draw(shell);
  // The width depends on the mode: 320 bytes a row in mode 13h, 640 in the others used here.
  const std::vector<int> rows =
      ChangedRows(before, Shown(machine), FrameSizeOf(machine.video().mode()).width);
  // Without this check a drawing that did nothing would pass, as the loop below would have no rows
  // to test.
  ASSERT_FALSE(rows.empty()) << "the drawing drew nothing";
  const Bands bands = change.Update(machine);
  for (int row : rows) EXPECT_TRUE(Covered(bands, row)) << "row " << row << " not reported";
  const uint64_t generation = machine.video().pixelGeneration();
  EXPECT_EQ(change.Update(machine), Bands{});
  EXPECT_EQ(machine.video().pixelGeneration(), generation) << "a look moved the generation";
}

// The entry's name becomes part of the test's name, so it must be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(EveryWay, ShellDrawing, ::testing::ValuesIn(kDrawings),
                         [](const auto& info) { return std::string(info.param.name); });

// Reading the screen is no drawing: it leaves the pixel generation, so the next look does
// not compare the rows.
class ScreenReads : public testing::ShellTest {};

// The generation is read again before each call, so one read that moves it does not make the
// following ones fail too.
TEST_F(ScreenReads, LeaveThePixelGeneration) {
  const std::pair<const char*, void (*)(Shell&)> reads[] = {
      {"GetPixel", [](Shell& s) { GetPixel(s, 10, 10); }},
      {"GetRow", [](Shell& s) { GetRow(s, 10, 10, 15); }},
      {"WindowImage", [](Shell& s) { WindowImage(s, 0, 200); }},
      {"SaveWindowBytes", [](Shell& s) { SaveWindowBytes(s, "C:\\SAVED.SCR", 0, 200); }},
      {"RenderScreen",
       [](Shell& s) {
         Frame frame;
         RenderScreen(s.machine, frame);
       }},
  };
  for (const auto& [name, read] : reads) {
    const uint64_t before = machine.video().pixelGeneration();
    read(shell);
    EXPECT_EQ(machine.video().pixelGeneration(), before) << name;
  }
}

// A host that looks at the screen at every cycle as the window does, and keeps a frame up
// from the reported rows alone.
class LookingHand : public testing::ScriptHand {
 public:
  // The script's input goes in first, then the look follows. The kept frame starts empty and is
  // filled by the first look, which reports the whole screen. After that a changed row that is not
  // reported stays old in it, and the comparison with a whole rendering shows that.
  void Pump(Machine& machine) override {
    ScriptHand::Pump(machine);
    const Bands& bands = change_.Update(machine);
    for (const RowBand& band : bands) RenderRows(machine, kept_, band.first, band.count);
    looksWithChanges_ += !bands.empty();
    Frame whole;
    RenderScreen(machine, whole);
    ++looks_;
    // Looks count from 1, so 0 is free to mean that no look was stale. Later stale looks do not
    // overwrite the first.
    if (kept_.pixels != whole.pixels && firstStale_ == 0) firstStale_ = looks_;
  }
  int looks() const { return looks_; }
  int looksWithChanges() const { return looksWithChanges_; }
  int firstStale() const { return firstStale_; }

 private:
  ScreenChange change_;
  Frame kept_;
  int looks_ = 0;
  int looksWithChanges_ = 0;
  int firstStale_ = 0;  // the first look whose kept frame differed from the screen
};

class LookedAtSession : public testing::DesktopTest {
 protected:
  LookedAtSession() {
    // Ticks of the clock script's display every 20 cycles.
    machine.clock() = Clock::Virtual(std::chrono::milliseconds(50));
    machine.SetHost(&looking);
  }
  // Runs shell cycles until the script has been played. The guard ends the loop after 100000
  // cycles, so a script that never finishes cannot hang the test.
  void Play(const std::string& script) {
    looking.Play(script);
    for (int guard = 0; !looking.done() && guard < 100000; ++guard) RunCycle(shell);
  }
  LookingHand looking;
};

// Goes through changes of different kinds in one session: the cursor moving, a window dragged, a
// menu opening and closing, and the clock ticking. The checks on windows and menus prove that each
// action took place, as a session in which nothing happened would keep the frame right as well.
TEST_F(LookedAtSession, TheKeptFrameIsTheScreenAtEveryLook) {
  ASSERT_GT(LaunchTask(shell, "C:\\VEROX\\SCRIPTS\\UHR.GSL"), 0);
  Play("cycles 60");
  const int clock = WindowOfKind(kKindScriptWindow);
  ASSERT_NE(clock, 0);
  // The position is read before the drag, both to aim at the title and to compare with at the end.
  const int x = st().windows.x[clock], y = st().windows.y[clock];
  const int titleY = y + st().windows.height[clock] + 8;
  Play("move 300 100\ncycles 5\nmove 320 120\ncycles 5");  // the cursor moves
  Play("move " + std::to_string(x + 40) + " " + std::to_string(titleY) +
       "\npress left\ncycles 2\nmove 300 250\ncycles 3\nmove 450 300\ncycles 3\n"
       "release left\ncycles 40");                                     // the clock window dragged
  Play("click left 300 40\ncycles 3\nclick right 60 210\ncycles 20");  // on "Liesmich"
  EXPECT_NE(WindowOfKind(kKindIconMenu), 0) << "the icon menu did not open";
  Play("click left 500 300\ncycles 20\nmove 400 400\ncycles 5");
  EXPECT_EQ(WindowOfKind(kKindIconMenu), 0) << "the icon menu did not close";
  EXPECT_NE(st().windows.x[clock], x) << "the clock window was not dragged";
  // Only looks from here on count for the clock. At a tick every 20 cycles, 60 cycles hold about
  // three, and asking for two leaves room for where the first one falls.
  const int changes = looking.looksWithChanges();
  Play("cycles 60");
  EXPECT_GE(looking.looksWithChanges() - changes, 2) << "the clock did not tick";
  EXPECT_EQ(looking.firstStale(), 0) << "of " << looking.looks() << " looks";
}

}  // namespace
}  // namespace verox
