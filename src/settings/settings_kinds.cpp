/*
 * Enters the control panel and the colour chooser in the shell's window kind table, with the
 * titles and functions each window runs on.
 */
#include "settings/settings_kinds.h"

#include "settings/colour_chooser.h"
#include "settings/control_panel.h"

namespace verox {

void FillSettingsWindowKinds(Shell& shell) {
  WindowKindTable& kinds = shell.windowKinds;
  // The lambda drops the WindowSpec, which CreatePanelControls does not take.
  kinds[kKindControlPanel] = {
      .onOpen = [](Shell& s, int w, const WindowSpec&) { CreatePanelControls(s, w); },
      .drawContent = DrawControlPanelPage,
      .title = FixedTitle("Systemcontrols"),
      .minimisedTitle = FixedTitle("Systemcontrols"),
      .listTitle = FixedTitle("Systemcontrol"),
      .handler = ControlPanel};
  kinds[kKindColourSelection] = {.drawContent = DrawColourChooser,
                                 .title = FixedTitle("Select color..."),
                                 .handler = ColourChooser};
}

}  // namespace verox
