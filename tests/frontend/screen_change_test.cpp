#include "frontend/sdl/screen_change.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/machine.h"

namespace verox {
namespace {

class ScreenChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    machine_.video().SetMode(VideoMode::Vesa640x480x256);
    ASSERT_TRUE(change_.Update(machine_));  // the first look always counts as a change
    ASSERT_FALSE(change_.Update(machine_));
  }

  void ShowCursor() {
    Registers regs;
    regs.ax = 1;
    machine_.Interrupt(0x33, regs);
  }

  Machine machine_{std::filesystem::temp_directory_path(), Clock::Virtual()};
  ScreenChange change_;
};

TEST_F(ScreenChangeTest, SeesAPixelWrittenToVideoMemory) {
  machine_.video().memory()[Video::kScreenBytes - 1] = 9;
  EXPECT_TRUE(change_.Update(machine_));
  EXPECT_FALSE(change_.Update(machine_));
}

TEST_F(ScreenChangeTest, IgnoresMemoryBeyondTheScreen) {
  machine_.video().memory()[Video::kScreenBytes] = 9;
  EXPECT_FALSE(change_.Update(machine_));
}

TEST_F(ScreenChangeTest, SeesAPaletteChange) {
  machine_.video().dac().SetEntry(3, {1, 2, 3});
  EXPECT_TRUE(change_.Update(machine_));
}

TEST_F(ScreenChangeTest, SeesAModeSet) {
  machine_.video().SetMode(VideoMode::Text80x25);
  EXPECT_TRUE(change_.Update(machine_));
}

TEST_F(ScreenChangeTest, SeesTextInTextMode) {
  machine_.video().SetMode(VideoMode::Text80x25);
  change_.Update(machine_);
  machine_.video().text().Print("A");
  EXPECT_TRUE(change_.Update(machine_));
}

TEST_F(ScreenChangeTest, SeesTheSixteenColourScreen) {
  machine_.video().SetMode(VideoMode::Vga640x480x16);
  change_.Update(machine_);
  machine_.video().sixteenColour()[1000] = 4;
  EXPECT_TRUE(change_.Update(machine_));
}

TEST_F(ScreenChangeTest, FollowsTheDriverCursorOnlyWhileItIsShown) {
  machine_.mouse().HostMoveTo(10, 10);
  EXPECT_FALSE(change_.Update(machine_));
  ShowCursor();
  EXPECT_TRUE(change_.Update(machine_));
  machine_.mouse().HostMoveTo(11, 10);
  EXPECT_TRUE(change_.Update(machine_));
  EXPECT_FALSE(change_.Update(machine_));
}

}  // namespace
}  // namespace verox
