/*
 * Checks what RenderScreen and RenderRows put into a frame. The first test renders with the mouse
 * driver's cursor hidden and shown to learn in which modes it is drawn; the second carries one
 * frame through a chain of changes, rendering only the bands ScreenChange names, and compares it
 * with a whole rendering after each.
 */
#include "frontend/screen_render.h"

#include <gtest/gtest.h>

#include "frontend/screen_change.h"
#include "platform/machine.h"
#include "support/temp_root.h"

namespace verox {
namespace {

void ShowDriverCursor(Machine& machine) {
  Registers show;
  show.ax = 1;
  machine.mouse().Interrupt(show);
}

TEST(ScreenRender, TheDriversCursorShowsInTheModesADosDriverKnowsOnly) {
  const struct {
    VideoMode mode;
    bool drawn;
  } cases[] = {
      {VideoMode::Text80x25, true},
      {VideoMode::Vga640x480x16, true},
      {VideoMode::Vesa640x480x256, false},  // the shell draws its own cursor there
  };
  testing::TempRoot root;
  Machine machine(root.path(), Clock::Virtual());
  for (const auto& c : cases) {
    machine.video().SetMode(c.mode);
    // The cursor was shown in the case before, so the driver is reset to render the screen without
    // it first.
    Registers reset;
    reset.ax = 0;
    machine.mouse().Interrupt(reset);
    Frame hidden;
    RenderScreen(machine, hidden);
    ShowDriverCursor(machine);
    machine.mouse().HostMoveTo(100, 100);
    // Makes sure the driver has the cursor on, so that an unchanged VESA frame is due to the mode
    // and not to a hidden cursor.
    ASSERT_TRUE(machine.mouse().cursorShown());
    Frame shown;
    RenderScreen(machine, shown);
    EXPECT_EQ(shown.pixels != hidden.pixels, c.drawn) << static_cast<int>(c.mode);
  }
}

// The window keeps one frame and renders only the rows the screen change names; the
// frame must always be what a whole rendering gives.
TEST(ScreenRender, RowsRenderedWhereTheScreenChangedKeepTheFrameWhole) {
  testing::TempRoot root;
  Machine machine(root.path(), Clock::Virtual());
  machine.video().SetMode(VideoMode::Vga640x480x16);
  ShowDriverCursor(machine);
  machine.mouse().HostMoveTo(100, 100);
  ScreenChange change;
  Frame kept;
  // The frame and the change tracker live on from step to step, so a row missed in one step can
  // still show up in a later one.
  const auto step = [&](auto&& draw) {
    draw();
    for (const RowBand& band : change.Update(machine)) {
      RenderRows(machine, kept, band.first, band.count);
    }
    Frame whole;
    RenderScreen(machine, whole);
    // The width is compared too, since equal pixel lists do not prove equal shapes.
    return kept.pixels == whole.pixels && kept.width == whole.width;
  };
  // Pixel memory is taken anew for each write, as the shell's drawing does.
  const auto sixteen = [&] { return machine.video().sixteenColour(); };
  const auto memory = [&] { return machine.video().memory(); };
  // Draws nothing: the first look reports everything and so fills the empty frame.
  EXPECT_TRUE(step([] {}));
  EXPECT_TRUE(step([&] { sixteen()[640 * 10 + 5] = 4; }));
  // At row 470 the 16 rows of the arrow run past the bottom of the frame and are cut.
  EXPECT_TRUE(step([&] { machine.mouse().HostMoveTo(630, 470); }));  // the arrow moves
  EXPECT_TRUE(step([&] {
    machine.mouse().HostMoveTo(0, 0);
    sixteen()[640 * 200 + 17] = 1;
  }));
  // The step before left a pixel of colour 1, so this entry changes something visible.
  EXPECT_TRUE(step([&] { machine.video().dac().SetEntry(1, {63, 0, 0}); }));
  EXPECT_TRUE(step([&] { machine.video().SetMode(VideoMode::Vesa640x480x256); }));
  EXPECT_TRUE(step([&] {
    memory()[640 * 300] = 9;
    memory()[640 * 479 + 639] = 2;
  }));
  EXPECT_TRUE(step([&] { machine.mouse().HostMoveTo(320, 240); }));
  EXPECT_TRUE(step([&] { machine.video().SetMode(VideoMode::Vga320x200x256); }));
  EXPECT_TRUE(step([&] { memory()[320 * 199 + 319] = 7; }));
  EXPECT_TRUE(step([&] { machine.video().SetMode(VideoMode::Text80x25); }));
  EXPECT_TRUE(step([&] { machine.video().text().Print("VEROX"); }));
  EXPECT_TRUE(step([&] { machine.mouse().HostMoveTo(10, 400); }));
}

}  // namespace
}  // namespace verox
