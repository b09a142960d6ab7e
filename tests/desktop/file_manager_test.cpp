// The file manager of user 0, opened as a file chooser would open it.

#include <gtest/gtest.h>

#include "desktop/desktop_fixture.h"
#include "frontend/png_io.h"
#include "platform/machine.h"
#include "screen/windows.h"

namespace verox {
namespace {

class FileManagerTest : public testing::DesktopTest {
 protected:
  int OpenFileManager(int asker = 0, const std::string& title = "") {
    OpenWindow(shell, kKindFileManager, 100, 100, 435, 300, static_cast<float>(asker), 0, "",
               title);
    return static_cast<int>(st().sys(sysLastWindow));
  }
  void Shot(const std::string& file) {
    Frame frame;
    RenderScreen(machine, frame);
    WritePng(frame, file);
  }
};

TEST_F(FileManagerTest, Look) {
  OpenFileManager();
  Play("cycles 3\nclick left 140 330\ncycles 3\n");
  Shot("/tmp/fm/look.png");
}

}  // namespace
}  // namespace verox
