#pragma once
// A shell on a machine of its own, on a fresh installation, in the desktop mode, with its
// window kinds and services filled as at start-up.

#include <gtest/gtest.h>

#include "core/shell.h"
#include "platform/machine.h"
#include "shell/startup.h"
#include "support/temp_root.h"

namespace verox::testing {

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() : machine(root.path(), Clock::Virtual()), shell(machine) {
    machine.video().SetMode(VideoMode::Vesa640x480x256);
    shell.state.userFolder = "c:\\verox\\daten\\user\\u0\\";
    PrepareShell(shell);
  }

  // The byte of video memory that shows pixel (x, y).
  uint8_t Pixel(int x, int y) const {
    return machine.video().memory()[static_cast<size_t>(480 - y) * 640 + (x - 1)];
  }

  TempRoot root{true};
  Machine machine;
  Shell shell;
};

}  // namespace verox::testing
