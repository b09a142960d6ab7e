#include "frontend/screen_render.h"

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "support/temp_root.h"

namespace verox {
namespace {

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
    Registers reset;
    reset.ax = 0;
    machine.mouse().Interrupt(reset);
    Frame hidden;
    RenderScreen(machine, hidden);
    Registers show;
    show.ax = 1;
    machine.mouse().Interrupt(show);
    machine.mouse().HostMoveTo(100, 100);
    ASSERT_TRUE(machine.mouse().cursorShown());
    Frame shown;
    RenderScreen(machine, shown);
    EXPECT_EQ(shown.pixels != hidden.pixels, c.drawn) << static_cast<int>(c.mode);
  }
}

}  // namespace
}  // namespace verox
