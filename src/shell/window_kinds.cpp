/*
 * Fills the shell's table of window kinds, which maps a kind to its titles and, for some kinds, to
 * functions that open, draw and handle the window. Titles are stored as functions of the shell and
 * a window number, so they are worked out from the current state whenever they are asked for.
 * Small factories build the common ones, fixed texts and icon names, while script and DOS windows
 * use their own lambdas. The subsystems then add their part to the same table.
 */
#include "shell/window_kinds.h"

#include <string>

#include "base/rounding.h"
#include "desktop/desktop_kinds.h"
#include "script/script.h"
#include "settings/colour_chooser.h"
#include "settings/control_panel.h"
#include "shell/dispatch.h"
#include "shell/input_dialog.h"
#include "system/system_kinds.h"

namespace verox {
namespace {

using Title = std::function<std::string(const Shell&, int window)>;

// The text is moved into the returned function, which owns it and hands out a copy on each call.
Title Fixed(std::string text) {
  return [text = std::move(text)](const Shell&, int) { return text; };
}

// The part after the last backslash: "C:\GAMES\CHESS.EXE" gives "CHESS.EXE". A path without a
// backslash comes back whole, and one that ends in a backslash gives an empty text.
std::string FileNameOf(const std::string& path) {
  const auto slash = path.find_last_of('\\');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Valid only for kinds whose refA holds an icon number, since the index is not checked here. The
// reference points into the shell's state.
const IconRecord& IconOf(const Shell& shell, int window) {
  return shell.state.icons[Floor(shell.state.windows.refA[window])];
}

// The name of the window's icon (refA) between two texts: without its trailing blanks, or
// as stored, 32 characters.
Title WithIconName(std::string before, std::string after = {}) {
  // Both texts are captured by value because the parameters are gone by the time the title is
  // asked for. With the label "Disk", "Properties (" and ")" give "Properties (Disk)", 17
  // characters; the stored form below keeps the blanks and gives 12 + 32 + 1 = 45.
  return [=](const Shell& shell, int window) {
    return before + IconOf(shell, window).label.Trimmed() + after;
  };
}
Title WithStoredIconName(std::string before, std::string after = {}) {
  return [=](const Shell& shell, int window) {
    return before + IconOf(shell, window).label.str() + after;
  };
}

// Here refA is a task number, not an icon number as in IconOf, so the window's kind decides which
// of the two may be called.
const std::string& ScriptOf(const Shell& shell, int window) {
  return shell.state.tasks.taskFile[Floor(shell.state.windows.refA[window])];
}

const std::string& ContentOf(const Shell& shell, int window) {
  return shell.state.windows.content[window];
}

}  // namespace

// Each assignment replaces a whole entry, and members it does not name get their defaults. The
// subsystem fillers therefore have to run last: anything they had put into one of these entries
// before would be wiped. The designated members must stay in the order in which the entry type
// declares them, or the code does not compile.
void FillWindowKinds(Shell& shell) {
  WindowKindTable& kinds = shell.windowKinds;
  kinds[kKindIconProperties] = {.title = WithIconName("Properties (", ")"),
                                .minimisedTitle = WithStoredIconName("Properties (", ")"),
                                .listTitle = WithIconName("Properties to ")};
  kinds[kKindControlPanel] = {.onOpen = CreatePanelControls,
                              .drawContent = DrawControlPanelPage,
                              .title = Fixed("Systemcontrols"),
                              .minimisedTitle = Fixed("Systemcontrols"),
                              .listTitle = Fixed("Systemcontrol"),
                              .handler = ControlPanel};
  kinds[kKindDesktopMenu] = {.title = Fixed("Desktopmenue"),
                             .minimisedTitle = Fixed("Desktopmenue"),
                             .listTitle = Fixed("Desktopmenue")};
  kinds[kKindFileManager] = {.title = Fixed("Select file...")};
  // The frame shows only the file name, while the minimised title and the list title carry the
  // task file's full text.
  kinds[kKindScriptWindow] = {
      .title = [](const Shell& shell, int w) { return FileNameOf(ScriptOf(shell, w)); },
      .minimisedTitle = [](const Shell& shell, int w) { return "Script:" + ScriptOf(shell, w); },
      .listTitle = [](const Shell& shell, int w) { return "Scriptwindow:" + ScriptOf(shell, w); }};
  kinds[kKindMessage] = {.title = Fixed("Message"),
                         .minimisedTitle = Fixed("PopUp-Window"),
                         .listTitle = Fixed("PopUp-Window")};
  kinds[kKindIconMenu] = {.title = Fixed("Iconmenue"),
                          .minimisedTitle = WithStoredIconName("Iconmenue (", ")"),
                          .listTitle = WithIconName("Iconmenue to ")};
  kinds[kKindFolder] = {.title = WithIconName("Folder:"),
                        .minimisedTitle = WithStoredIconName("Folder:"),
                        .listTitle = WithIconName("Folder:")};
  kinds[kKindSystemMenu] = {.minimisedTitle = Fixed("Systemmenue"),
                            .listTitle = Fixed("System-menue")};
  kinds[kKindColourSelection] = {.drawContent = DrawColourChooser,
                                 .title = Fixed("Select color..."),
                                 .handler = ColourChooser};
  // The texts come from the window's content, not from refA: "C:\GAMES\CHESS.EXE" is titled
  // "CHESS.EXE" and minimised as "DOS:C:\GAMES\CHESS.EXE".
  kinds[kKindDosWindow] = {
      .title = [](const Shell& shell, int w) { return FileNameOf(ContentOf(shell, w)); },
      .minimisedTitle = [](const Shell& shell, int w) { return "DOS:" + ContentOf(shell, w); },
      .listTitle = [](const Shell& shell, int w) { return "DOS:" + ContentOf(shell, w); }};
  kinds[kKindWindowManager] = {.title = Fixed("Window-Manager"),
                               .minimisedTitle = Fixed("Window-Manager"),
                               .listTitle = Fixed("Window-Manager")};
  kinds[kKindScriptManager] = {.title = Fixed("Script-Manager"),
                               .minimisedTitle = Fixed("Script-Manager"),
                               .listTitle = Fixed("Script-Manager")};
  kinds[kKindInputDialog] = {.onOpen = AddInputDialogControls,
                             .drawContent = DrawInputDialog,
                             .title = Fixed("Execute..."),
                             .handler = InputDialogHandler};
  kinds[kKindIconPicture] = {.title = WithIconName("Properties (", ")"),
                             .minimisedTitle = WithStoredIconName("Iconselection to "),
                             .listTitle = WithIconName("Iconselection to ")};
  kinds[kKindDigitalClock] = {.title = Fixed("Digitalclock"),
                              .minimisedTitle = Fixed("Digitalclock"),
                              .listTitle = Fixed("Digitalclock")};
  // The desktop's own kinds: the menus and the folder windows.
  FillDesktopKinds(shell);
  // The script's kinds: script windows, the closing of their messages, the Script-Manager.
  FillScriptWindowKinds(shell);
  // Message windows, the system menu and DOS windows.
  FillSystemWindowKinds(shell);
}

}  // namespace verox
