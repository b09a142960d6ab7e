// Script windows and the Script-Manager as they look, against their golden screen.

#include <gtest/gtest.h>

#include "frontend/screen_render.h"
#include "screen/desktop_redraw.h"
#include "screen/palette.h"
#include "screen/windows.h"
#include "script_fixture.h"
#include "support/golden.h"

namespace verox {
namespace {

class ScriptGolden : public testing::ScriptTest {
 protected:
  ScriptGolden() { StartDisplay(shell); }
  // Starts the script with the pointer at (x, y), where its window opens, and runs it.
  int StartAt(const std::string& name, int x, int y, int cycles) {
    shell.state.mouseX = static_cast<int16_t>(x);
    shell.state.mouseY = static_cast<int16_t>(y);
    const int slot = LaunchTask(shell, "C:\\VEROX\\SCRIPTS\\" + name);
    for (int k = 0; k < cycles; ++k) RunScheduler(shell);
    return slot;
  }
};

TEST_F(ScriptGolden, TwoScriptWindowsAndTheManagerOfAllTerminals) {
  StartAt("GRUESSE.GSL", 180, 330, 40);
  const int colours = StartAt("FARBEN.GSL", 500, 300, 700);
  shell.state.tasks.taskState[colours][2] = '3';
  shell.state.mouseX = 0;
  OpenWindow(shell, {.kind = kKindScriptManager,
                     .x = 4,
                     .y = 4,
                     .width = 400,
                     .height = 160,
                     .refA = TaskRef(colours),
                     .refB = 1});
  // Covered and uncovered again: every window is drawn from its graphics list.
  RedrawDesktop(shell);
  Frame frame;
  RenderScreen(machine, frame);
  EXPECT_EQ(testing::CompareWithGolden(frame, "script_windows"), "");
}

}  // namespace
}  // namespace verox
