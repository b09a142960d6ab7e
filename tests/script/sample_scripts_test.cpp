// The sample scripts of the installation, run by the shell's scheduler and used as a user
// would: typed into their input fields, their buttons pressed, their windows clicked.

#include <gtest/gtest.h>

#include "base/rounding.h"
#include "platform/cp437.h"
#include "screen/windows.h"
#include "script/graphics_list.h"
#include "script/task_slots.h"
#include "script_fixture.h"

namespace verox {
namespace {

// The tests follow a running script through its state file, its graphics list and the window
// table. A click or an answer merely hands input to the shell, so Cycles has to follow before the
// script's reaction can be checked.
class Samples : public testing::ScriptTest {
 protected:
  int Launch(const std::string& name) { return LaunchTask(shell, "C:\\VEROX\\SCRIPTS\\" + name); }
  void Cycles(int n) {
    for (int k = 0; k < n; ++k) {
      RunScheduler(shell);
      machine.Pump();
    }
  }
  // A click at (x, y) of the task's window, with the window current.
  void Click(int slot, int x, int y) {
    // The window number comes from the task's state file, so the script must have created its
    // window before the first click.
    const int w = State(slot).taskWindow;
    shell.state.currentWindow = static_cast<int16_t>(w);
    shell.state.mouseX = static_cast<int16_t>(shell.state.windows.x[w] + x);
    shell.state.mouseY = static_cast<int16_t>(shell.state.windows.y[w] + y);
    // The button is down for a single scheduler run and released before the next, so later cycles
    // do not see it held.
    shell.state.clickState.left = true;
    RunScheduler(shell);
    shell.state.clickState.left = false;
  }
  // Clicks the input field at (x, y) and confirms `answer` in the input dialog it opens.
  void Answer(int slot, int x, int y, const std::string& answer) {
    Click(slot, x, y);
    const int w = State(slot).taskWindow;
    // Slots count from 1. The answer goes into the content of the task's window, not of the
    // dialog, and is put there before the dialog closes; without an open dialog nothing is
    // entered.
    for (int d = 1; d <= kWindowSlots; ++d) {
      if (shell.state.windows.kind[d] != kKindInputDialog) continue;
      shell.state.windows.content[w] = answer;  // what the dialog's handler does
      CloseWindow(shell, d);
    }
    shell.state.currentWindow = static_cast<int16_t>(w);
  }
  std::vector<std::string> Texts(int slot) {
    std::vector<std::string> texts;
    // A list that is missing or does not parse gives no texts at all, so check the size before
    // indexing the result.
    for (const GraphicsRecord& r : ParseGraphicsList(ReadGraphicsList(shell, slot).value_or(""))
                                       .value_or(std::vector<GraphicsRecord>{})) {
      if (r.letter == 'T') texts.push_back(r.text);
    }
    return texts;
  }
  bool NoErrors() {
    for (int w = 1; w <= kWindowSlots; ++w) {
      // Script errors appear as windows with this title; reporting the content puts the script's
      // own message and line into the test log.
      if (shell.state.windows.title[w] == "scriptfehler") {
        ADD_FAILURE() << shell.state.windows.content[w];
        return false;
      }
    }
    return true;
  }
};

TEST_F(Samples, AreInstalledAsDosTexts) {
  for (const char* name : {"UHR.GSL", "RECHNER.GSL", "MALEN.GSL", "FARBEN.GSL", "TREIBER.GSL",
                           "GRUESSE.GSL", "ZEIGEN.GSL", "ZEILE.GSL"}) {
    const std::string text = root.Read(std::string("C/VEROX/SCRIPTS/") + name);
    EXPECT_NE(text.find("end script\r\n"), std::string::npos) << name;
    EXPECT_EQ(text.find("ü"), std::string::npos) << name;  // no UTF-8 left
  }
  // Finding the CP437 form makes sure that the umlauts were converted and not just dropped: ü is
  // the two bytes C3 BC in UTF-8 and the single byte 81 in CP437.
  EXPECT_NE(root.Read("C/VEROX/SCRIPTS/UHR.GSL").find(Utf8ToCp437("für")), std::string::npos);
}

TEST_F(Samples, TheClockShowsTheTimeAndEndsWithItsButton) {
  const int slot = Launch("UHR.GSL");
  Cycles(100);
  ASSERT_TRUE(NoErrors());
  const std::vector<std::string> texts = Texts(slot);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].substr(0, 3), "12:");
  EXPECT_EQ(texts[1], "14.06.1996");
  Click(slot, 160, 20);
  Cycles(50);
  EXPECT_EQ(StateOf(shell, slot), kTaskEnded);
  for (int w = 1; w <= kWindowSlots; ++w) EXPECT_EQ(shell.state.windows.kind[w], kKindFree);
}

TEST_F(Samples, TheCalculatorComputesWhatItIsGiven) {
  const int slot = Launch("RECHNER.GSL");
  Cycles(100);
  Answer(slot, 20, 130, "12");
  Cycles(60);
  Answer(slot, 160, 130, "0.5");
  Cycles(60);
  Click(slot, 200, 80);  // "/"
  Cycles(80);
  ASSERT_TRUE(NoErrors());
  // 12 / 0.5 = 24: a fraction as divisor shows that the fields are not cut to whole numbers.
  EXPECT_EQ(Var(slot, "ergebnis"), "= 24");
  Answer(slot, 160, 130, "0");
  Cycles(60);
  Click(slot, 200, 80);
  Cycles(80);
  // The script catches the zero itself: this is its own text in a variable, and no error window
  // may open for it.
  EXPECT_EQ(Var(slot, "ergebnis"), "Durch 0 teilt man nicht.");
  Click(slot, 20, 80);  // "+"
  Cycles(80);
  EXPECT_EQ(Var(slot, "ergebnis"), "= 12");
  EXPECT_TRUE(NoErrors());
}

TEST_F(Samples, TheDrawingProgramDrawsWhereItIsClicked) {
  const int slot = Launch("MALEN.GSL");
  Cycles(100);
  Click(slot, 116, 20);  // "Blau"
  Cycles(30);
  Click(slot, 100, 120);
  Cycles(30);
  ASSERT_TRUE(NoErrors());
  const auto records = ParseGraphicsList(ReadGraphicsList(shell, slot).value_or(""));
  ASSERT_TRUE(records);
  // The click adds the newest record, so it is the last of the list; its coordinates count from
  // the window's corner, not the screen's.
  const GraphicsRecord& dot = records->back();
  EXPECT_EQ(dot.letter, 'B');
  EXPECT_EQ(dot.x1, 100);
  EXPECT_EQ(dot.y1, 120);
  EXPECT_EQ(dot.colour, 1);
  const int w = State(slot).taskWindow;
  // One pixel inside the corner of the dot at (100, 120), in screen coordinates, hence the
  // window's origin is added.
  EXPECT_EQ(Pixel(shell.state.windows.x[w] + 101, shell.state.windows.y[w] + 121), 1);
}

TEST_F(Samples, TheColourTableNamesTheColourClicked) {
  const int slot = Launch("FARBEN.GSL");
  Cycles(1000);
  ASSERT_TRUE(NoErrors());
  Click(slot, 13, 219);  // the first field: colour 0
  Cycles(20);
  const int w = Floor(shell.state.sys(sysLastWindow));
  EXPECT_EQ(shell.state.windows.content[w], "Farbe 0");
  EXPECT_EQ(StateOf(shell, slot), kTaskWaiting);
}

TEST_F(Samples, TheGreetingIsDrawnByTheDriverWhichGoesWithIt) {
  const int slot = Launch("GRUESSE.GSL");
  Cycles(100);
  ASSERT_TRUE(NoErrors());
  EXPECT_EQ(Texts(slot), (std::vector<std::string>{"Willkommen bei VEROX QX!",
                                                   Utf8ToCp437("Schön, dass Sie da sind.")}));
  int drivers = 0;
  for (int k = 1; k <= kTaskSlots; ++k) drivers += StateOf(shell, k) == kTaskDriver;
  EXPECT_EQ(drivers, 1);
  Click(slot, 260, 20);
  Cycles(30);
  // All slots are checked, since closing the greeting has to end the driver's task as well as the
  // script's.
  for (int k = 1; k <= kTaskSlots; ++k) EXPECT_EQ(StateOf(shell, k), kTaskEnded) << k;
}

TEST_F(Samples, TheViewerShowsTheWelcomeTextPageByPage) {
  const int slot = Launch("ZEIGEN.GSL");
  Cycles(300);
  ASSERT_TRUE(NoErrors());
  std::vector<std::string> page = Texts(slot);
  ASSERT_GE(page.size(), 3u);
  EXPECT_EQ(page[0], "C:\\VEROX\\DATEN\\USER\\U0\\MyFiles\\LIESMICH.TXT");
  EXPECT_EQ(page[1], "Willkommen bei VEROX QX!");
  EXPECT_EQ(page[2], "");
  Click(slot, 320, 20);  // "Weiter"
  Cycles(300);
  ASSERT_TRUE(NoErrors());
  page = Texts(slot);
  EXPECT_NE(page[1], "Willkommen bei VEROX QX!");
  // Another file through the input field.
  root.Write("C/VEROX/DATEN/KURZ.TXT", "eins\r\nzwei\r\n");
  // The viewer stands on its second page here, so the expected page also shows that a new file
  // begins at its first line.
  Answer(slot, 20, 20, "C:\\VEROX\\DATEN\\KURZ.TXT");
  Cycles(300);
  page = Texts(slot);
  EXPECT_EQ(page, (std::vector<std::string>{"C:\\VEROX\\DATEN\\KURZ.TXT", "eins", "zwei", ""}));
  Click(slot, 390, 20);  // "Ende"
  Cycles(30);
  for (int k = 1; k <= kTaskSlots; ++k) EXPECT_EQ(StateOf(shell, k), kTaskEnded) << k;
}

}  // namespace
}  // namespace verox
