/*
 * Checks what the shell shows for each window kind: the frame title, the minimised title, the row
 * in the window manager's list and, for kinds without content, the plain fill. The constructor
 * prepares one icon and one task, and Slot1 turns slot 1 into a window that refers to them. The
 * same slot serves case after case, so Slot1 has to set every field the titles depend on.
 */
#include "shell/fill_window_kinds.h"

#include <gtest/gtest.h>

#include "screen/desktop_redraw.h"
#include "screen/palette.h"
#include "screen/window_content.h"
#include "screen/window_frame.h"
#include "support/shell_fixture.h"
#include "system/window_manager.h"

namespace verox {
namespace {

constexpr int kWindowColour = 252;

class WindowKinds : public testing::ShellTest {
 protected:
  WindowKinds() {
    RecreateUserTables(shell.state, 4);
    shell.state.icons[2].label = "Disk";
    shell.state.tasks.taskFile[3] = "C:\\VEROX\\SCRIPTS\\CLOCK.GSL";
  }
  // Slot 1 as a window of this kind: refA names icon 2, or task 3 for a script window.
  void Slot1(int kind) {
    WindowTable& t = shell.state.windows;
    t.kind[1] = static_cast<int16_t>(kind);
    t.refA[1] = kind == kKindScriptWindow ? 3 : 2;
    // Set for every kind, though only the DOS window's expected titles show it.
    t.content[1] = "C:\\GAMES\\DOOM.EXE -fast";
  }
};

TEST_F(WindowKinds, EveryKindHasTheTitlesAndListRowOfItsEntry) {
  // 4 + 28 = 32 characters. The minimised titles keep this padding, while the frame titles and
  // list rows show the label without it.
  const std::string stored = "Disk" + std::string(28, ' ');  // a label as the record keeps it
  struct Case {
    int kind;
    std::string frame, minimised, list;
  };
  // List rows stop at 35 characters: the script row would have 39 with its .GSL, while the DOS row
  // has 27 and stays whole. Frame titles of script and DOS windows start after the last backslash.
  // Numbers without an entry get empty titles and the row "Fenster".
  const Case cases[] = {
      {kKindFree, "", "", "Fenster"},
      {kKindIconProperties, "Properties (Disk)", "Properties (" + stored + ")",
       "Properties to Disk"},
      {kKindControlPanel, "Systemcontrols", "Systemcontrols", "Systemcontrol"},
      {kKindDesktopMenu, "Desktopmenue", "Desktopmenue", "Desktopmenue"},
      {4, "", "", "Fenster"},
      {kKindFileManager, "Select file...", "", "Fenster"},
      {kKindScriptWindow, "CLOCK.GSL", "Script:C:\\VEROX\\SCRIPTS\\CLOCK.GSL",
       "Scriptwindow:C:\\VEROX\\SCRIPTS\\CLOCK"},  // 35 characters
      {kKindMessage, "Message", "PopUp-Window", "PopUp-Window"},
      {kKindIconMenu, "Iconmenue", "Iconmenue (" + stored + ")", "Iconmenue to Disk"},
      {kKindFolder, "Folder:Disk", "Folder:" + stored, "Folder:Disk"},
      {kKindSystemMenu, "", "Systemmenue", "System-menue"},
      {kKindColourSelection, "Select color...", "", "Fenster"},
      {kKindDosWindow, "DOOM.EXE -fast", "DOS:C:\\GAMES\\DOOM.EXE -fast",
       "DOS:C:\\GAMES\\DOOM.EXE -fast"},
      {kKindWindowManager, "Window-Manager", "Window-Manager", "Window-Manager"},
      {kKindScriptManager, "Script-Manager", "Script-Manager", "Script-Manager"},
      {kKindInputDialog, "Execute...", "", "Fenster"},
      {kKindIconPicture, "Properties (Disk)", "Iconselection to " + stored,
       "Iconselection to Disk"},
      {kKindDigitalClock, "Digitalclock", "Digitalclock", "Digitalclock"},
      {kWindowKindCount, "", "", "Fenster"},  // no kind: no entry
      {-1, "", "", "Fenster"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Slot1(c.kind);
    EXPECT_EQ(FrameTitle(shell, 1), c.frame);
    EXPECT_EQ(MinimisedTitle(shell, 1), c.minimised);
    EXPECT_EQ(WindowManagerRow(shell, 1), c.list);
  }
}

TEST_F(WindowKinds, AWindowOfAKindWithoutContentShowsTheWindowColourOnly) {
  shell.state.themeStyle = kThemeSimple;  // square corners: the colour fills the rectangle
  for (const int kind : {4, 99}) {
    SCOPED_TRACE(kind);
    Slot1(kind);
    WindowTable& t = shell.state.windows;
    t.x[1] = 100;
    t.y[1] = 100;
    t.width[1] = 50;
    t.height[1] = 40;
    // DrawWindowContent is given no slot, so the window to draw must be made current first.
    shell.state.currentWindow = 1;
    DrawWindowContent(shell);
    // Two opposite corners and a point inside. The far corner is 100 + 50, 100 + 40, so both edges
    // belong to the fill and a width of 50 covers 51 columns.
    for (const auto& [x, y] : {std::pair{100, 100}, {125, 120}, {150, 140}}) {
      EXPECT_EQ(Pixel(x, y), kWindowColour);
    }
  }
}

}  // namespace
}  // namespace verox
