/*
 * Fills the window-kinds table in the shell: four subsystems enter their kinds first, then the two
 * entries made here are assigned whole, replacing whatever stood under those kinds.
 */
#include "shell/fill_window_kinds.h"

#include "desktop/desktop_kinds.h"
#include "script/script.h"
#include "settings/settings_kinds.h"
#include "shell/input_dialog.h"
#include "system/system_kinds.h"

namespace verox {

void FillWindowKinds(Shell& shell) {
  FillDesktopKinds(shell);
  FillSettingsWindowKinds(shell);
  FillScriptWindowKinds(shell);
  FillSystemWindowKinds(shell);
  WindowKindTable& kinds = shell.windowKinds;
  kinds[kKindInputDialog] = {.onOpen = AddInputDialogControls,
                             .drawContent = DrawInputDialog,
                             .title = InputDialogTitle,
                             .handler = InputDialogHandler};
  // Without a handler Dispatch has nothing to run for this kind; UpdateClock draws the time.
  kinds[kKindDigitalClock] = {.title = FixedTitle("Digitalclock"),
                              .minimisedTitle = FixedTitle("Digitalclock"),
                              .listTitle = FixedTitle("Digitalclock")};
}

}  // namespace verox
