/*
 * Checks that a desktop written by SaveScene returns through LoadScene, and that a file that does
 * not fit leaves the state alone. The usual path is FillDesktop, SaveScene, a change to the state
 * or the file, LoadScene and a comparison. The scene number picks the file: 0 is the whole desktop
 * in SAFERECV.DAT with 184 lines, the last 20 of them for the task slots; 2 is a terminal's
 * task2.dat with 164 lines; -3 writes an empty scene to task3.dat. The tests that patch a file
 * rely on fixed line numbers, so a change of the layout touches several of them at once.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/machine.h"
#include "screen/palette.h"
#include "shell/error_trap.h"
#include "shell/main_loop.h"
#include "shell/profile.h"
#include "support/error_number.h"
#include "support/shell_fixture.h"
#include "system/scene_file.h"

namespace verox {
namespace {

class Scenes : public testing::ShellTest {
 protected:
  // userId is already 1 when LoadProfile runs; the first line of a saved scene then carries that
  // number and the folder u1.
  Scenes() {
    st().userId = 1;
    ErrorTrap trap;
    LoadProfile(shell, trap);
    st().mouseReady = true;
  }
  SharedState& st() { return shell.state; }

  // Element k is line k + 1 of the file, without its CR and LF. Splitting at LF is enough even for
  // the cursor block, because SaveScene writes a CR or LF inside it as %0D or %0A.
  std::vector<std::string> Lines(int n) const {
    std::vector<std::string> lines;
    std::istringstream in(
        root.Read(n == 0 ? "C/VEROX/DATEN/SYSTEM/SAFERECV.DAT"
                         : "C/VEROX/DATEN/SYSTEM/task" + std::to_string(n) + ".dat"));
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  // A desktop with texts that would shift their lines: commas, quotes, blanks at the
  // ends, control bytes; two windows, a control, a different stacking order.
  void FillDesktop() {
    WindowTable& t = st().windows;
    t.kind[2] = kKindMessage;
    t.x[2] = 160;
    // A negative place and, below, a fraction in refA: both must survive being written as text.
    t.y[2] = -5;
    t.width[2] = 300;
    t.height[2] = 172;
    t.refA[2] = 2.5f;
    t.content[2] = "Hello, world;<=>\"quoted\" 100%";
    t.title[2] = " padded ";
    t.shown[2] = kOpen;
    t.kind[5] = kKindDosWindow;
    t.content[5] = "C:\\VEROX\\PROGRAMS\\HALLO";
    t.shown[5] = kMinimised;
    st().currentWindow = 2;
    st().systemStrings[strNewWindowArgument] = "a,b";
    st().sys(sysQuickstart) = 1;
    st().sys(sysCycleSum) = 0.25f;
    st().controls[4] = {kControlTextBox, 10, 20, 100, 16, 2, 1, 0};
    st().controlText[4] = "x,y";
    // Masked, unlike control 4: its text is left out of the file, so no test may expect "geheim"
    // back after a load.
    st().controls[5] = {kControlTextBox, 10, 40, 100, 16, 2, 2, kTextBoxMasked};
    st().controlText[5] = "geheim";
    st().focusControl = 4;
    st().textOut = "Last, text";
    // The length 8 is given because the block holds a zero byte, at which a plain C string would
    // end.
    st().cursor.background = std::string("\r\n\x1a,\"%\x00\xFF", 8);
    st().zOrder[1] = 2;
    st().zOrder[2] = 1;
    st().palette[2] = {0, 10, 20, 30};
    st().themeStyle = 7;
    st().tasks.taskFile[3] = "C:\\VEROX\\SCRIPTS\\UHR.GSL";
    st().tasks.taskState[3] = "121";
  }
};

TEST_F(Scenes, ATerminalSceneComesBackAsItWasSavedTextsAndAll) {
  FillDesktop();
  // Copied before SaveScene, which changes the comma in the live system string. That string is
  // therefore compared with a literal below and not with this copy.
  const SharedState saved = st();
  SaveScene(shell, 2);
  // The comma of a system string becomes character 250, in the file and in the live string.
  EXPECT_EQ(st().systemStrings[strNewWindowArgument],
            "a\xFA"
            "b");
  // Each value set from here to the load differs from the saved one, for example theme 5 against 7
  // and stacking 1, 2 against 2, 1. A field that LoadScene passed over would fail below.
  ClearWindowsAndControls(st());
  st().zOrder[1] = 1;
  st().zOrder[2] = 2;
  st().cursor.background.clear();
  st().systemStrings[strNewWindowArgument].clear();
  st().sys(sysCycleSum) = 0;
  st().themeStyle = 5;
  LoadScene(shell, 2);
  for (int w = 1; w <= kWindowSlots; ++w) {
    EXPECT_EQ(st().windows.kind[w], saved.windows.kind[w]) << w;
    EXPECT_EQ(st().windows.content[w], saved.windows.content[w]) << w;
    EXPECT_EQ(st().windows.title[w], saved.windows.title[w]) << w;
    EXPECT_EQ(st().windows.y[w], saved.windows.y[w]) << w;
    EXPECT_EQ(st().windows.refA[w], saved.windows.refA[w]) << w;
    EXPECT_EQ(st().windows.shown[w], saved.windows.shown[w]) << w;
    EXPECT_EQ(st().zOrder[w], saved.zOrder[w]) << w;
  }
  // The literal is in two parts because b is a hexadecimal digit: written together, \xFAb would be
  // read as one escape.
  EXPECT_EQ(st().systemStrings[strNewWindowArgument],
            "a\xFA"
            "b");
  EXPECT_EQ(st().sys(sysCycleSum), 0.25f);
  EXPECT_EQ(st().controls[4], saved.controls[4]);
  EXPECT_EQ(st().controlText[4], "x,y");
  EXPECT_EQ(st().focusControl, 4);
  EXPECT_EQ(st().cursor.background, saved.cursor.background);
  EXPECT_EQ(st().themeStyle, 7);
  EXPECT_EQ(st().currentWindow, 2);
  // A terminal's scene leaves the task slots alone; its theme colours are programmed.
  EXPECT_EQ(Lines(2).size(), 164u);
  // Palette row 2 was {0, 10, 20, 30}; its last three numbers are the colour expected at entry
  // 251.
  EXPECT_EQ(ReadColour(shell, 251), (Rgb6{10, 20, 30}));
}

TEST_F(Scenes, TheFileKeepsItsLineLayout) {
  FillDesktop();
  SaveScene(shell, 0);
  const std::vector<std::string> lines = Lines(0);
  ASSERT_EQ(lines.size(), 184u);
  EXPECT_EQ(lines[0], " 1 ,c:\\verox\\daten\\user\\u1\\");
  EXPECT_EQ(lines[2 + sysQuickstart - 1], " 1 ");  // system value 32 on line 34
  EXPECT_EQ(lines[102], std::string(25, '-'));
  EXPECT_EQ(lines[105],
            "a\xFA"
            "b");  // system string 3 on line 106
  EXPECT_EQ(lines[109],
            " 160 ,-5 , 300 , 172 , 2.5 , 0 , 7 ,\"Hello, world;<=>%22quoted%22 100%25\","
            "\" padded \", 1 ");
  // A text without commas or outer blanks needs no quotes, and the empty title leaves nothing
  // between its commas.
  EXPECT_EQ(lines[112], " 0 , 0 , 0 , 0 , 0 , 0 , 12 ,C:\\VEROX\\PROGRAMS\\HALLO,, 3 ")
      << "the minimised DOS window";
  EXPECT_EQ(lines[124], " 2 ");  // the current window
  EXPECT_EQ(lines[125], " 0 , 0 , 7 ");
  EXPECT_EQ(lines[127], " 10 , 20 , 30 ");  // palette row 2
  EXPECT_EQ(lines[134], " 0 ");
  EXPECT_EQ(lines[135], "\"Last, text\"");
  // The order is not that of the initialiser in FillDesktop: the seventh member comes first, then
  // the first and the sixth, then place, size and the eighth.
  EXPECT_EQ(lines[140], " 1 , 1 , 2 , 10 , 20 , 100 , 16 , 0 ,\"x,y\"");  // control 4
  EXPECT_EQ(lines[141], " 2 , 1 , 2 , 10 , 40 , 100 , 16 , 1 ,") << "a password is not written";
  // Control bytes become a percent sign and two hexadecimal digits, which keeps the block on one
  // line. The comma is covered by the quotes, and byte FF is written as it is.
  EXPECT_EQ(lines[147], "\"%0D%0A%1A,%22%25%00\xFF\"");
  EXPECT_EQ(lines[148], " 2 ");                              // zOrder 1
  EXPECT_EQ(lines[166], "C:\\VEROX\\SCRIPTS\\UHR.GSL,121");  // task slot 3
  EXPECT_EQ(lines[183], ",");
}

TEST_F(Scenes, AListScrolledBeyondSixteenBitsComesBack) {
  FillDesktop();
  // A file manager's list of 199 folders and 199 files scrolled to its last column (42
  // columns of nine) with its fifth entry chosen there.
  st().controls[6] = {kControlFoldersAndFiles, 90, 45, 335, 201, 2, 3, 42005};
  SaveScene(shell, 2);
  st().controls[6].value = 0;
  LoadScene(shell, 2);
  EXPECT_EQ(st().controls[6].value, 42005);
}

TEST_F(Scenes, ACursorBlockOfAnyLengthIsTakenWithoutACrash) {
  // The screen block under the cursor is taken as it comes; one cut short by another
  // program is not put back when the cursor is hidden to draw the desktop anew.
  FillDesktop();
  st().sys(sysCursorMode) = kCursorShown;
  for (const std::string& block : {std::string("\"%01%02%03\""), std::string(300, 'x')}) {
    SaveScene(shell, 2);
    std::vector<std::string> lines = Lines(2);
    lines[147] = block;
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    root.Write("C/VEROX/DATEN/SYSTEM/task2.dat", text);
    EXPECT_NO_THROW(LoadScene(shell, 2)) << block;
    EXPECT_EQ(st().cursor.background.size(), 256u) << "the cursor took a block of the new desktop";
  }
}

TEST_F(Scenes, TheSavedDesktopBringsBackItsTasks) {
  FillDesktop();
  st().tasks.taskFile[20] = "C:\\VEROX\\SCRIPTS\\MALEN.GSL";
  st().tasks.taskState[20] = "211";
  SaveScene(shell, 0);
  for (int slot = 1; slot <= kTaskSlots; ++slot) {
    st().tasks.taskFile[slot].clear();
    st().tasks.taskState[slot].clear();
  }
  LoadScene(shell, 0);
  EXPECT_EQ(st().tasks.taskFile[3], "C:\\VEROX\\SCRIPTS\\UHR.GSL");
  EXPECT_EQ(st().tasks.taskState[20], "211");
  // The test sets no count itself; 2 agrees with the filled slots 3 and 20.
  EXPECT_EQ(st().sys(sysTaskCount), 2);
}

TEST_F(Scenes, AnEmptySceneChangesNothingButWhoIsLoggedIn) {
  FillDesktop();
  SaveScene(shell, -3);
  const std::vector<std::string> lines = Lines(3);
  ASSERT_EQ(lines.size(), 164u);
  EXPECT_EQ(lines[0], "-1,anmeld");
  // The file has zeros and empty strings where the live state has values, so the checks after
  // LoadScene show that these are not applied.
  for (int k = 2; k <= 101; ++k) EXPECT_EQ(lines[k], "0") << k;
  for (int k = 103; k <= 107; ++k) EXPECT_EQ(lines[k], "") << k;
  EXPECT_EQ(st().systemStrings[strNewWindowArgument], "a,b");  // untouched by the empty scene
  LoadScene(shell, 3);
  EXPECT_TRUE(IsEmptyScene(st()));
  EXPECT_EQ(st().windows.kind[2], kKindMessage);
  EXPECT_EQ(st().systemStrings[strNewWindowArgument], "a,b");
  EXPECT_EQ(st().sys(sysQuickstart), 1);
}

TEST_F(Scenes, ADamagedSceneIsRefusedWholeAndChangesNothing) {
  FillDesktop();
  SaveScene(shell, 2);
  const std::string good = root.Read("C/VEROX/DATEN/SYSTEM/task2.dat");
  const auto lineStart = [&](int line) {
    std::size_t at = 0;
    for (int k = 1; k < line; ++k) at = good.find('\n', at) + 1;
    return at;
  };
  // Only the text before the CR is exchanged. The line keeps its own CR and LF, so the lines after
  // it keep their numbers.
  const auto replaceLine = [&](int line, const std::string& text) {
    const std::size_t at = lineStart(line);
    return good.substr(0, at) + text + good.substr(good.find('\r', at));
  };
  struct Case {
    const char* what;
    std::string text;
    int error;
  };
  const Case cases[] = {
      {"empty", "", 62},
      {"cut after line 1", good.substr(0, lineStart(2)), 62},
      {"cut inside the windows", good.substr(0, lineStart(115)), 62},
      {"cut before the stacking order", good.substr(0, lineStart(149)), 62},
      {"cut at the last line", good.substr(0, lineStart(164)), 62},
      {"a word for a number", replaceLine(40, "abc"), 62},
      {"a number too large", replaceLine(40, " 1E+99 "), 62},
      {"a window line cut short", replaceLine(110, " 1 , 2 , 3 "), 62},
      {"an unknown window kind", replaceLine(110, " 1 , 2 , 3 , 4 , 0 , 0 , 99 ,,, 1 "), 62},
      {"a window shown as 2", replaceLine(110, " 1 , 2 , 3 , 4 , 0 , 0 , 7 ,,, 2 "), 62},
      {"a current window beyond 16", replaceLine(125, " 17 "), 62},
      {"a theme that is none", replaceLine(126, " 0 , 0 , 9 "), 62},
      {"a colour beyond 63", replaceLine(128, " 64 , 0 , 0 "), 62},
      {"an icon beyond the count", replaceLine(132, " 999 , 0 , 0 "), 62},
      {"a window twice in the stacking order", replaceLine(150, " 2 "), 62},
      {"binary garbage", std::string("\x01\x02\xFF\x00,,,\x1a", 8), 62},
  };
  for (const Case& c : cases) {
    root.Write("C/VEROX/DATEN/SYSTEM/task2.dat", c.text);
    ClearWindowsAndControls(st());
    st().userId = 1;
    st().themeStyle = 5;
    EXPECT_EQ(testing::ErrorNumberOf([&] { LoadScene(shell, 2); }), c.error) << c.what;
    EXPECT_EQ(st().windows.kind[2], kKindFree) << c.what;
    EXPECT_EQ(st().themeStyle, 5) << c.what;
    EXPECT_EQ(st().userId, 1) << c.what;
  }
  // The undamaged text still loads, so the refusals come from the changes alone. Scene 4 was never
  // saved, and a missing file gives 53 instead of 62.
  root.Write("C/VEROX/DATEN/SYSTEM/task2.dat", good);
  LoadScene(shell, 2);
  EXPECT_EQ(st().windows.kind[2], kKindMessage);
  EXPECT_EQ(testing::ErrorNumberOf([&] { LoadScene(shell, 4); }), 53);
}

TEST_F(Scenes, ASavedDesktopOfTwentyTasksWithDamagedFilesEndsEachTaskAndGoesOn) {
  for (int slot = 1; slot <= kTaskSlots; ++slot) {
    st().tasks.taskFile[slot] = "C:\\VEROX\\SCRIPTS\\UHR.GSL";
    st().tasks.taskState[slot] = "111";
  }
  SaveScene(shell, 0);
  for (int slot = 1; slot <= kTaskSlots; ++slot) {
    st().tasks.taskFile[slot].clear();
    st().tasks.taskState[slot].clear();
    const std::string n = std::to_string(slot);
    // Every kind of damage: garbage, cut short, empty, missing.
    root.Write("C/VEROX/DATEN/TEMP/SWAP" + n + ".SWP", slot % 4 == 0   ? std::string("\x01\xFF,,\"")
                                                       : slot % 4 == 1 ? " 1 ,x"
                                                                       : "");
    // Slots 3, 7, 11, 15 and 19 lose the swap file that was just written empty for them.
    if (slot % 4 == 3) std::filesystem::remove(root.C("VEROX/DATEN/TEMP/SWAP" + n + ".SWP"));
    root.Write("C/VEROX/DATEN/TEMP/TASK" + n + ".TAS", slot % 2 ? "" : "\x1a\x1a");
  }
  LoadScene(shell, 0);
  // LoadScene fills all twenty slots without regard to the damaged files; the tasks end only in
  // the cycles that follow.
  EXPECT_EQ(st().sys(sysTaskCount), 20);
  machine.keyboard().PushCharacter('\r');  // for an error box, should one come
  for (int cycle = 0; cycle < 5; ++cycle) RunCycle(shell);
  for (int slot = 1; slot <= kTaskSlots; ++slot) {
    EXPECT_EQ(st().tasks.taskFile[slot], "") << "task " << slot << " ended";
  }
  EXPECT_EQ(st().sys(sysTaskCount), 0);
  EXPECT_EQ(machine.video().mode(), VideoMode::Vesa640x480x256);
  // The user's own files are untouched.
  EXPECT_EQ(Lines(0).size(), 184u);
}

}  // namespace
}  // namespace verox
