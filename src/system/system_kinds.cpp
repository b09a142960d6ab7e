#include "system/system_kinds.h"

#include "system/icon_picture.h"
#include "system/icon_properties.h"
#include "system/message_window.h"
#include "system/run_dos_window.h"
#include "system/system_menu.h"
#include "system/window_manager.h"

namespace verox {

void FillSystemWindowKinds(Shell& shell) {
  WindowKindTable& kinds = shell.windowKinds;
  kinds[kKindMessage].drawContent = DrawMessageContent;
  kinds[kKindMessage].handler = MessageWindowHandler;
  kinds[kKindSystemMenu].drawContent = DrawSystemMenu;
  kinds[kKindSystemMenu].handler = SystemMenu;
  kinds[kKindDosWindow].handler = RunDosWindow;
  kinds[kKindIconProperties].onOpen = CreateIconPropertiesControls;
  kinds[kKindIconProperties].drawContent = DrawIconPropertiesContent;
  kinds[kKindIconProperties].handler = IconProperties;
  kinds[kKindIconPicture].onOpen = CreateIconPictureControls;
  kinds[kKindIconPicture].drawContent = DrawIconPictureContent;
  kinds[kKindIconPicture].handler = IconPictureSelection;
  kinds[kKindWindowManager].drawContent = DrawWindowManagerContent;
  kinds[kKindWindowManager].handler = WindowManager;
}

}  // namespace verox
