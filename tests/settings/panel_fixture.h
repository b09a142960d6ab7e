#pragma once
// The control panel on the desktop of user 0, opened with Ctrl+S at 100, 100 (400 x 300),
// worked with the mouse while the main loop runs.

#include <string>

#include "base/rounding.h"
#include "desktop/desktop_fixture.h"
#include "settings/config_file.h"

namespace verox::testing {

class PanelTest : public DesktopTest {
 protected:
  // Opens the panel and shows `page` (0: the main page as it opens).
  int OpenPanel(int page = 0);
  void Click(int x, int y, int after = 3) {
    Play("click left " + std::to_string(x) + " " + std::to_string(y), after);
  }
  void MoveTo(int x, int y) { Play("move " + std::to_string(x) + " " + std::to_string(y)); }
  int Page() const { return Nearest(shell.state.windows.refA[panel]); }
  // The slot of the panel's control of this order, 0 when there is none.
  int Control(int order) const { return FindControl(shell.state, panel, order); }
  // A path handed back by a file selection, as the file manager hands it.
  void Return(const std::string& path, int after = 2);
  // Presses push button control `order` as a click on it does.
  void PressControl(int order, int after = 2);
  ConfigFile SavedConfig() const;
  std::string ConfigBytes() const;
  // The text of the message window that is open, empty when there is none.
  std::string Message() const;

  int panel = 0;
};

}  // namespace verox::testing
