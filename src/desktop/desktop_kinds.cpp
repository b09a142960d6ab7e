#include "desktop/desktop_kinds.h"

#include "desktop/desktop_menu.h"
#include "desktop/file_manager.h"
#include "desktop/folder_window.h"
#include "desktop/icon_menu.h"

namespace verox {

void FillDesktopKinds(Shell& shell) {
  WindowKindTable& kinds = shell.windowKinds;
  kinds[kKindDesktopMenu].drawContent = DrawDesktopMenuContent;
  kinds[kKindDesktopMenu].handler = DesktopMenuHandler;
  kinds[kKindIconMenu].drawContent = DrawIconMenuContent;
  kinds[kKindIconMenu].handler = IconMenuHandler;
  kinds[kKindFolder].drawContent = DrawFolderContent;
  kinds[kKindFileManager].onOpen = SetUpFileManager;
  kinds[kKindFileManager].drawContent = DrawFileManagerContent;
  kinds[kKindFileManager].handler = FileManagerHandler;
}

}  // namespace verox
