#include "system/system_kinds.h"

#include "system/message_window.h"
#include "system/run_dos_window.h"
#include "system/system_menu.h"

namespace verox {

void FillSystemWindowKinds(Shell& shell) {
  WindowKindTable& kinds = shell.windowKinds;
  kinds[kKindMessage].drawContent = DrawMessageContent;
  kinds[kKindMessage].handler = MessageWindowHandler;
  kinds[kKindSystemMenu].drawContent = DrawSystemMenu;
  kinds[kKindSystemMenu].handler = SystemMenu;
  kinds[kKindDosWindow].handler = RunDosWindow;
}

}  // namespace verox
