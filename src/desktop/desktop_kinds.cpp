/*
 * Enters the window kinds of the desktop into the shell's table, through which the screen then
 * reaches their drawing, titles and steps. Each assignment replaces the whole entry, so a part not
 * named here is empty, whatever the slot held before.
 */
#include "desktop/desktop_kinds.h"

#include "desktop/desktop_menu.h"
#include "desktop/file_manager.h"
#include "desktop/folder_window.h"
#include "desktop/icon_menu.h"

namespace verox {

void FillDesktopKinds(Shell& shell) {
  WindowKindTable& kinds = shell.windowKinds;
  kinds[kKindDesktopMenu] = {.drawContent = DrawDesktopMenuContent,
                             .title = FixedTitle("Desktopmenue"),
                             .minimisedTitle = FixedTitle("Desktopmenue"),
                             .listTitle = FixedTitle("Desktopmenue"),
                             .handler = DesktopMenuHandler};
  // Sets no minimised or list title, so both stay empty functions.
  kinds[kKindFileManager] = {.onOpen = SetUpFileManager,
                             .drawContent = DrawFileManagerContent,
                             .title = FixedTitle("Select file..."),
                             .handler = FileManagerHandler};
  // The minimised title keeps the label's padding, which puts the closing bracket at a fixed
  // column; the list title trims it.
  kinds[kKindIconMenu] = {.drawContent = DrawIconMenuContent,
                          .title = FixedTitle("Iconmenue"),
                          .minimisedTitle = StoredIconNameTitle("Iconmenue (", ")"),
                          .listTitle = IconNameTitle("Iconmenue to "),
                          .handler = IconMenuHandler,
                          .afterStep = SelectIconOfCurrentWindow};
  // Has no handler: its work while current is done in beforeStep. A label "GAMES" gives the frame
  // title "Folder:GAMES".
  kinds[kKindFolder] = {.drawContent = DrawFolderContent,
                        .title = IconNameTitle("Folder:"),
                        .minimisedTitle = StoredIconNameTitle("Folder:"),
                        .listTitle = IconNameTitle("Folder:"),
                        .beforeStep = OpenFolderOfWindow,
                        .onClose = FolderWindowClosed};
}

}  // namespace verox
