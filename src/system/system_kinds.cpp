/*
 * Fills the shell's window kind table with the callbacks and titles of the system windows, so that
 * code working on a window can go through its kind's entry. Each entry is assigned whole, which
 * replaces what stood there and leaves unnamed fields at their defaults. The fields must be named
 * in the order in which the entry's type declares them. The small functions before the table
 * supply what the subsystem's own headers do not: the menu's place, the icon selection and the
 * access to a window's content.
 */
#include "system/system_kinds.h"

#include "system/icon_picture.h"
#include "system/icon_properties.h"
#include "system/message_window.h"
#include "system/run_dos_window.h"
#include "system/system_menu.h"
#include "system/window_manager.h"

namespace verox {
namespace {

// Handlers and title functions of different windows share one selectedIcon. Setting it from the
// window about to run keeps two open property windows, say for icons 3 and 7, from working on each
// other's icon.
void SelectIconOfWindow(Shell& shell, int window) {
  shell.state.selectedIcon = static_cast<int16_t>(IconOfWindow(shell.state, window));
}

// The system menu has its fixed place at the top right, wider with its quick start part
// (lowered by the screen where the frame's title strip reaches above the window's top).
void PlaceSystemMenu(const Shell& shell, const WindowSpec&, WindowPlace& place) {
  // Both forms end at the same corner: 340 + 300 and 500 + 140 are 640, and 315 + 165 is 480.
  // Quick start thus widens the menu to the left only, and the place asked for in the WindowSpec
  // is ignored.
  const bool quickstart = shell.state.sys(sysQuickstart) != 0;
  place = {.x = quickstart ? 340 : 500, .y = 315, .width = quickstart ? 300 : 140, .height = 165};
}

const std::string& ContentOf(const Shell& shell, int window) {
  return shell.state.windows.content[window];
}

}  // namespace

void FillSystemWindowKinds(Shell& shell) {
  WindowKindTable& kinds = shell.windowKinds;
  kinds[kKindIconProperties] = {.onOpen = CreateIconPropertiesControls,
                                .drawContent = DrawIconPropertiesContent,
                                .title = IconNameTitle("Properties (", ")"),
                                .minimisedTitle = StoredIconNameTitle("Properties (", ")"),
                                .listTitle = IconNameTitle("Properties to "),
                                .beforeStep = SelectIconOfWindow,
                                .handler = IconProperties};
  // The lambda looks up messageClosed when a window closes, not when the table is filled, so the
  // service may be set after this call.
  kinds[kKindMessage] = {.onOpen = FitMessageWindow,
                         .drawContent = DrawMessageContent,
                         .title = FixedTitle("Message"),
                         .minimisedTitle = FixedTitle("PopUp-Window"),
                         .listTitle = FixedTitle("PopUp-Window"),
                         .handler = MessageWindowHandler,
                         .onClose = [](Shell& s, int w) { s.services.messageClosed(s, w); }};
  kinds[kKindSystemMenu] = {.place = PlaceSystemMenu,
                            .drawContent = DrawSystemMenu,
                            .minimisedTitle = FixedTitle("Systemmenue"),
                            .listTitle = FixedTitle("System-menue"),
                            .handler = SystemMenu};
  // The titles are worked out from the window's content on each call. A content of "C:\A.EXE"
  // gives "DOS:C:\A.EXE" when minimised and in the list, while the open window's title goes
  // through FileNameOf.
  kinds[kKindDosWindow] = {
      .title = [](const Shell& s, int w) { return FileNameOf(ContentOf(s, w)); },
      .minimisedTitle = [](const Shell& s, int w) { return "DOS:" + ContentOf(s, w); },
      .listTitle = [](const Shell& s, int w) { return "DOS:" + ContentOf(s, w); },
      .handler = RunDosWindow};
  kinds[kKindWindowManager] = {.drawContent = DrawWindowManagerContent,
                               .title = FixedTitle("Window-Manager"),
                               .minimisedTitle = FixedTitle("Window-Manager"),
                               .listTitle = FixedTitle("Window-Manager"),
                               .handler = WindowManager};
  kinds[kKindIconPicture] = {.onOpen = CreateIconPictureControls,
                             .drawContent = DrawIconPictureContent,
                             .title = IconNameTitle("Properties (", ")"),
                             .minimisedTitle = StoredIconNameTitle("Iconselection to "),
                             .listTitle = IconNameTitle("Iconselection to "),
                             .beforeStep = SelectIconOfWindow,
                             .handler = IconPictureSelection};
}

}  // namespace verox
