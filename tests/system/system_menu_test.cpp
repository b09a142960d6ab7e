/*
 * Drives the system menu and the quit dialog and checks what they do to windows, tasks, history
 * and files. The menu is run one step at a time: OpenMenu opens it, a click or a command is put
 * into the shared state, and SystemMenu is called once. Starting and ending tasks goes through
 * shell.services, which the fixture replaces with functions that only take notes. The quit dialog
 * keeps control until it is answered, so its tests set a Clicker as the machine's host before they
 * call it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "companions/companions.h"
#include "platform/machine.h"
#include "screen/palette.h"
#include "screen/windows.h"
#include "support/shell_fixture.h"
#include "system/quit_dialog.h"
#include "system/system_menu.h"

namespace verox {
namespace {

namespace fs = std::filesystem;

class SystemMenus : public testing::ShellTest {
 protected:
  SystemMenus() {
    RegisterCompanions(machine.comspec());
    shell.services.launchTask = [this](Shell&, const std::string& command) {
      launched.push_back(command);
      return 0;
    };
    // Emptying taskFile frees the slot, so the code that asked for the end finds the task gone.
    shell.services.endTask = [this](Shell& s, int slot) {
      ended.push_back(slot);
      s.state.tasks.taskFile[slot].clear();
    };
    st().sys(sysPlexColour) = 1;
  }
  SharedState& st() { return shell.state; }
  int OpenMenu() {
    OpenWindow(shell, {.kind = kKindSystemMenu});
    return st().currentWindow;
  }
  // A click registered in this cycle at (x, y) of the menu at its fixed place, whose top
  // is the screen's top; in the Plex frame the menu and all in it lie lower by the 11
  // pixels that the title strip reaches above a window's top.
  void ClickAt(int x, int y) {
    st().mouseX = static_cast<int16_t>(x);
    // A call with y 422 reaches the shell as 411. The tests can so give places as if the menu
    // touched the top of the screen.
    st().mouseY = static_cast<int16_t>(y - kPlexLowering);
    st().clickState.left = true;
    SystemMenu(shell);
  }
  bool AnyWindowOfKind(int kind) const {
    for (int w = 1; w <= kWindowSlots; ++w) {
      if (shell.state.windows.kind[w] == kind) return true;
    }
    return false;
  }
  static constexpr int kPlexLowering = 11;
  std::vector<std::string> launched;
  std::vector<int> ended;
};

TEST_F(SystemMenus, TheMenuKeepsItsPlaceBelowTheTopAsFarAsItsFrameReachesAboveIt) {
  // y counts from the bottom of a screen 480 high, so y + 165 + the frame's reach above the window
  // makes 480: 304 leaves 11 pixels for the frame, 315 none and 312 three.
  for (const auto& [theme, y] : {std::pair{5, 304}, {6, 315}, {7, 315}, {8, 312}}) {
    st().themeStyle = static_cast<int16_t>(theme);
    for (const float quickstart : {0.0f, 1.0f}) {
      st().sys(sysQuickstart) = quickstart;
      const int menu = OpenMenu();
      EXPECT_EQ(st().windows.x[menu], quickstart != 0 ? 340 : 500) << theme;
      EXPECT_EQ(st().windows.y[menu], y) << theme;
      EXPECT_EQ(st().windows.height[menu], 165) << theme;
      CloseWindow(shell, menu);
    }
  }
}

TEST_F(SystemMenus, CommandsGoIntoTheQuickStartHistoryInTheirOrder) {
  const int menu = OpenMenu();
  // A command is handed over as the content of the menu window. SystemMenu takes it and empties
  // the content, so the next one can follow in the same window.
  st().windows.content[menu] = "C:\\EINS.EXE";
  SystemMenu(shell);
  EXPECT_EQ(st().windows.content[menu], "");
  st().windows.content[menu] = "C:\\ZWEI.EXE a,b";
  SystemMenu(shell);
  EXPECT_EQ(st().systemStrings[strQuickSecondLast], "C:\\EINS.EXE");
  EXPECT_EQ(st().systemStrings[strQuickLast], "C:\\ZWEI.EXE a,b");
  // The older command stands first. The one with a comma is quoted so that it is read back as one
  // text.
  EXPECT_EQ(root.Read("C/VEROX/DATEN/USER/U0/quick.dat"),
            "C:\\EINS.EXE\r\n\"C:\\ZWEI.EXE a,b\"\r\n");
  EXPECT_EQ(launched, (std::vector<std::string>{"C:\\EINS.EXE", "C:\\ZWEI.EXE a,b"}));
}

TEST_F(SystemMenus, FunnyCursorChangesTheCursorAndNotTheHistory) {
  // Read before the command runs, since SystemMenu rewrites this file.
  const std::string before = root.Read("C/VEROX/DATEN/USER/U0/cursor.cur");
  st().systemStrings[strQuickLast] = "C:\\ALT.EXE";
  const int menu = OpenMenu();
  st().windows.content[menu] = "funny cursor";
  SystemMenu(shell);
  EXPECT_NE(root.Read("C/VEROX/DATEN/USER/U0/cursor.cur"), before);
  EXPECT_EQ(st().cursorImage.size(), 258u);
  EXPECT_EQ(st().sys(sysColourCursor), 1);
  EXPECT_EQ(st().systemStrings[strQuickLast], "C:\\ALT.EXE");
  EXPECT_TRUE(launched.empty());
}

TEST_F(SystemMenus, LogOffEndsTheTasksOfThisTerminalOnly) {
  st().currentTty = 2;
  // The second digit decides: slots 1, 3 and 5 have a 2 there, like currentTty, and are ended,
  // while 111 and 141 stay. The other digits vary to show that they do not count. Entry 0 is a
  // filler, as slots start at 1.
  const char* states[] = {"", "121", "111", "221", "141", "123"};
  for (int slot = 1; slot <= 5; ++slot) {
    st().tasks.taskFile[slot] = "C:\\T.GSL";
    st().tasks.taskState[slot] = states[slot];
  }
  OpenMenu();
  ClickAt(527, 422);
  EXPECT_EQ(ended, (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(st().sys(sysLogOff), 1);
}

TEST_F(SystemMenus, ControlsOpensOneControlPanel) {
  OpenMenu();
  ClickAt(527, 452);
  EXPECT_FALSE(AnyWindowOfKind(kKindSystemMenu));
  EXPECT_EQ(st().windows.kind[st().currentWindow], kKindControlPanel);
  EXPECT_EQ(st().windows.x[st().currentWindow], 100);
  // The first click closed the menu, so it is opened again. The panel is still open, and the
  // second click must not add another.
  OpenMenu();
  ClickAt(527, 452);
  int panels = 0;
  for (int w = 1; w <= kWindowSlots; ++w) panels += st().windows.kind[w] == kKindControlPanel;
  EXPECT_EQ(panels, 1);
}

TEST_F(SystemMenus, ExecuteOpensTheInputDialogForTheMenu) {
  const int menu = OpenMenu();
  ClickAt(527, 362);
  const int dialog = st().currentWindow;
  EXPECT_EQ(st().windows.kind[dialog], kKindInputDialog);
  // The dialog keeps the menu's window number in refA, which ties it to the window it was opened
  // for.
  EXPECT_EQ(st().windows.refA[dialog], menu);
  EXPECT_EQ(st().windows.content[dialog], "Run");
  EXPECT_EQ(st().windows.x[dialog], 100);
  EXPECT_EQ(st().windows.width[dialog], 480);
}

TEST_F(SystemMenus, TheQuickStartButtonsActOnlyWhenQuickStartIsOn) {
  st().systemStrings[strQuickLast] = "C:\\LETZT.EXE";
  st().systemStrings[strQuickSecondLast] = "C:\\VORLETZT.EXE";
  OpenMenu();
  // With Quick Start off, neither click may start anything or close the menu.
  ClickAt(360, 390);
  ClickAt(360, 330);
  EXPECT_TRUE(launched.empty());
  EXPECT_TRUE(AnyWindowOfKind(kKindSystemMenu));
  st().sys(sysQuickstart) = 1;
  ClickAt(360, 390);
  EXPECT_FALSE(AnyWindowOfKind(kKindSystemMenu));
  OpenMenu();
  ClickAt(360, 330);
  // The second click still finds VORLETZT in second place, so a start from a button does not push
  // the command into the history again.
  EXPECT_EQ(launched, (std::vector<std::string>{"C:\\LETZT.EXE", "C:\\VORLETZT.EXE"}));
}

TEST_F(SystemMenus, TheWebPageWithoutABrowserSaysSoInAMessage) {
  // Copied into a string because setenv may invalidate the pointer from getenv. PATH belongs to
  // the whole process, so it is put back right after the click for the sake of later tests.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", root.path().c_str(), 1);  // no xdg-open there
  OpenMenu();
  ClickAt(527, 392);
  ::setenv("PATH", path.c_str(), 1);
  const int message = st().currentWindow;
  EXPECT_EQ(st().windows.kind[message], kKindMessage);
  EXPECT_NE(st().windows.content[message].find("xdg-open"), std::string::npos);
}

// The quit dialog's user: at each turn of the machine, the palette is looked at, then the
// left button pressed at a place and let go again.
class Clicker : public Host {
 public:
  Clicker(int x, int y) : x_(x), y_(y) {}
  // The palette is taken at the first turn only, while the dialog is up and before the first
  // press. down_ then flips at each turn, so a press is followed by a release and the click is
  // repeated until the dialog ends.
  void Pump(Machine& machine) override {
    if (!seen) seen = machine.video().dac().Entries();
    // The mouse counts y from the top and the shell from the bottom: 370 is handed over as 110.
    machine.mouse().HostMoveTo(x_, 480 - y_);
    machine.mouse().HostButton(MouseButton::Left, down_ = !down_);
  }
  std::optional<std::array<Rgb6, 256>> seen;

 private:
  int x_, y_;
  bool down_ = false;
};

TEST_F(SystemMenus, TheQuitDialogGreysTheScreenAndItsCloseButtonBringsTheColoursBack) {
  SetColour(shell, 0, {1, 2, 3});
  SetColour(shell, 5, {10, 20, 31});
  SetColour(shell, 250, {63, 0, 0});
  const std::array<Rgb6, 256> before = machine.video().dac().Entries();
  Clicker user(430, 370);
  machine.SetHost(&user);
  QuitDialog(shell);
  ASSERT_TRUE(user.seen);
  EXPECT_EQ((*user.seen)[0], (Rgb6{1, 2, 3})) << "entry 0 keeps its colour";
  // Grey is the mean of the three parts, rounded down: (10 + 20 + 31) / 3 gives 20, and for entry
  // 250 below 63 / 3 gives 21.
  EXPECT_EQ((*user.seen)[5], (Rgb6{20, 20, 20}));
  EXPECT_EQ((*user.seen)[250], (Rgb6{21, 21, 21}));
  EXPECT_EQ(machine.video().dac().Entries(), before);
  EXPECT_EQ(root.Read("C/VEROX/DATEN/SYSTEM/SAVEREC.SYS"), "0\r\n");
}

TEST_F(SystemMenus, QuitEndsTheProgramAndSaveStateSavesTheSceneFirst) {
  {
    Clicker user(260, 240);
    machine.SetHost(&user);
    // Quit leaves by exception, so what it did can only be checked afterwards: no scene file, and
    // text mode.
    EXPECT_THROW(QuitDialog(shell), ProgramEnd);
    EXPECT_FALSE(fs::exists(root.C("VEROX/DATEN/SYSTEM/SAFERECV.DAT")));
    EXPECT_EQ(machine.video().mode(), VideoMode::Text80x25);
  }
  // The first ProgramEnd left text mode on; the second dialog needs the graphics screen again.
  machine.video().SetMode(VideoMode::Vesa640x480x256);
  Clicker user(350, 240);
  machine.SetHost(&user);
  EXPECT_THROW(QuitDialog(shell), ProgramEnd);
  EXPECT_TRUE(fs::exists(root.C("VEROX/DATEN/SYSTEM/SAFERECV.DAT")));
  EXPECT_EQ(root.Read("C/VEROX/DATEN/SYSTEM/SAVEREC.SYS"), "1\r\n");
  // user ends with this scope while the fixture's machine lives on, so its pointer is taken back.
  machine.SetHost(nullptr);
}

}  // namespace
}  // namespace verox
