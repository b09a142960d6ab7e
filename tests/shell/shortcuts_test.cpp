/*
 * Feeds keys to the shell's shortcut handling and checks the window, launch, clipboard text or
 * program end that follows. OpenedBy clears the windows, sets lastKey, runs HandleShortcuts and
 * gives back the kind of the current window. Tests that need windows to stay open from one key to
 * the next set lastKey and call HandleShortcuts themselves. Launches and the screenshot program
 * are replaced by callbacks that return a chosen result.
 */
#include "shell/shortcuts.h"

#include <gtest/gtest.h>

#include "companions/companions.h"
#include "platform/machine.h"
#include "screen/windows.h"
#include "shell/per_cycle_events.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

using namespace std::string_literals;

class Shortcuts : public testing::ShellTest {
 protected:
  // The kind of the window a key opens (0: none) once the table has acted on it.
  int OpenedBy(const std::string& key) {
    // Kept across the clearing so that an icon a test has made hot still counts when the key is
    // handled.
    const int16_t hot = shell.state.hotIcon;
    ClearWindowsAndControls(shell.state);
    shell.state.hotIcon = hot;
    shell.state.currentWindow = 0;
    shell.state.lastKey = key;
    HandleShortcuts(shell);
    return shell.state.windows.kind[shell.state.currentWindow];
  }
};

TEST_F(Shortcuts, EachKeyOpensItsWindow) {
  // Keys with a leading zero byte are two characters long and need the s suffix; as plain literals
  // they would end at that byte and become empty strings.
  const struct {
    std::string key;
    int kind;
  } cases[] = {
      {"\0@"s, kKindMessage},
      {"\xd2", kKindMessage},
      {"\xf8", kKindMessage},
      {"\0\x85"s, kKindWindowManager},
      {"\0\x86"s, kKindScriptManager},
      {"\x13", kKindControlPanel},
      {"f", kKindColourSelection},
      {"a", 0},
      {"\t", 0},
      {"\0?"s, 0},  // F5 is no shortcut
  };
  // A failure names the last byte as a number; where char is signed, \xd2 shows as 210 - 256 =
  // -46.
  for (const auto& c : cases) EXPECT_EQ(OpenedBy(c.key), c.kind) << static_cast<int>(c.key.back());
}

TEST_F(Shortcuts, TheWindowsGetTheirPlacesAndTexts) {
  SharedState& st = shell.state;
  OpenedBy("\0@"s);
  int w = st.currentWindow;
  EXPECT_EQ(st.windows.content[w],
            "Anzahl laufender Scripts: 0; 100% Stack free;TTY: 1  UserID: 0");
  EXPECT_EQ(st.windows.x[w], 160);
  EXPECT_EQ(st.windows.width[w], 300);
  OpenedBy("\xf8");
  EXPECT_TRUE(st.windows.content[st.currentWindow].starts_with("VEROX KALIVRANDO Version "));
  st.sys(sysTaskCount) = 3;
  OpenedBy("\0\x86"s);
  w = st.currentWindow;
  EXPECT_EQ(st.windows.width[w], 400);
  EXPECT_EQ(st.windows.height[w], 160);
  // The window manager counts the windows in use and puts the pointer into itself.
  OpenWindow(shell, {.kind = kKindMessage, .x = 10, .y = 10, .width = 50, .height = 50});
  // OpenedBy would clear the table here. The script manager and the message window are still open,
  // so the count is 2 and the height 20 * 2 + 100 = 140.
  st.lastKey = "\0\x85"s;
  HandleShortcuts(shell);
  w = st.currentWindow;
  EXPECT_EQ(st.windows.kind[w], kKindWindowManager);
  EXPECT_EQ(st.windows.height[w], 20 * 2 + 100);
  EXPECT_EQ(machine.mouse().column(), st.windows.x[w] + 50);
  // Window y runs up from the bottom and the mouse row down from the top, hence the subtraction
  // from 480.
  EXPECT_EQ(machine.mouse().row(), 480 - (st.windows.y[w] + 50));
}

TEST_F(Shortcuts, IconKeysNeedAnIconUnderTheMouse) {
  SharedState& st = shell.state;
  RecreateUserTables(st, 3);
  st.iconTarget[2] = "C:\\VEROX\\SCRIPTS\\UHR.GSL";
  std::vector<std::string> started;
  shell.services.launchTask = [&](Shell&, const std::string& file) {
    started.push_back(file);
    return 0;
  };
  for (const char* key : {"\t", "e", "\x03"}) OpenedBy(key);
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(st.clipboard, "");
  st.hotIcon = 2;
  EXPECT_EQ(OpenedBy("\t"), kKindIconProperties);
  EXPECT_EQ(st.windows.refA[st.currentWindow], 2);
  OpenedBy("e");
  EXPECT_EQ(started, std::vector<std::string>{"C:\\VEROX\\SCRIPTS\\UHR.GSL"});
  OpenedBy("\x03");
  EXPECT_EQ(st.clipboard, "Icon:2");
  st.iconTarget[2] = kFolderTarget;  // a folder is opened, not started
  OpenedBy("e");
  // Still the one launch from before: the list is not emptied between the keys.
  EXPECT_EQ(started.size(), 1u);
}

TEST_F(Shortcuts, CtrlVEndsTheProgramAndTheControlPanelOpensOnce) {
  shell.state.lastKey = "\x16";
  EXPECT_THROW(HandleShortcuts(shell), ProgramEnd);
  OpenedBy("\x13");
  const int first = shell.state.currentWindow;
  // Pressed without OpenedBy, which would clear the first panel and leave nothing to find again.
  shell.state.lastKey = "\x13";
  HandleShortcuts(shell);
  EXPECT_EQ(shell.state.currentWindow, first);
}

TEST_F(Shortcuts, TheScreenshotKeyRunsTheProgramAndSaysSo) {
  int runs = 0;
  machine.comspec().Register(kScreenshotProgram, [&](Machine&, const std::vector<std::string>&) {
    ++runs;
    return 0;
  });
  EXPECT_EQ(OpenedBy("\0D"s), kKindMessage);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(shell.state.windows.content[shell.state.currentWindow],
            "Screenshot taken(SCREENSH.PG2);;SCREENSH.PG2 and SCREENSH.PNG;are in MyFiles "
            "(Home):;C:\\VEROX\\DATEN\\USER\\U0\\MYFILES");
  // A program that fails to write is not reported as a picture taken.
  machine.comspec().Register(kScreenshotProgram,
                             [](Machine&, const std::vector<std::string>&) { return 1; });
  // Both outcomes open a message window, so only the text below tells them apart.
  EXPECT_EQ(OpenedBy("\0D"s), kKindMessage);
  EXPECT_EQ(shell.state.windows.content[shell.state.currentWindow],
            "<w>No screenshot taken:;;C:\\VEROX\\DATEN\\USER\\U0\\MYFILES;cannot be written.");
}

}  // namespace
}  // namespace verox
