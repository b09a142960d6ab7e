/*
 * Opens the control panel by its key, hands it paths and clicks, and reads back what it saved and
 * said. OpenPanel must come first: it sets the window slot that Return and PressControl use.
 */
#include "settings/panel_fixture.h"

#include "platform/machine.h"
#include "settings/control_panel.h"

namespace verox::testing {

int PanelTest::OpenPanel(int page) {
  Play("move 300 50\nkey Ctrl+S");
  panel = WindowOfKind(kKindControlPanel);
  if (panel != 0 && page != 0) OpenPanelPage(shell, panel, page);
  return panel;
}

void PanelTest::Return(const std::string& path, int after) {
  // Put straight into the panel's content, where the running loop finds it during the next cycles.
  shell.state.windows.content[panel] = path;
  Cycles(after);
}

void PanelTest::PressControl(int order, int after) {
  const ControlRecord& c = shell.state.controls[Control(order)];
  Click(shell.state.windows.x[panel] + c.x + 5, shell.state.windows.y[panel] + c.y + 5, after);
}

ConfigFile PanelTest::SavedConfig() const {
  ConfigFile config;
  ReadConfigFile(ConfigBytes(), config);
  return config;
}

std::string PanelTest::ConfigBytes() const {
  return machine.fs().ReadAll(shell.state.userFolder + "config.gcf");
}

std::string PanelTest::Message() const {
  const int w = WindowOfKind(kKindMessage);
  return w == 0 ? std::string() : shell.state.windows.content[w];
}

}  // namespace verox::testing
