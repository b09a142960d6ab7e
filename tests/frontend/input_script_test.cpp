/*
 * Tests input scripts at two levels. The first tests parse a text and call Step once per cycle on
 * a Machine with a virtual clock, until Step returns false or a failed expectation throws
 * ProgramEnd; errors in the text itself come earlier, from Parse, as std::runtime_error. The later
 * tests run the whole verox program headless on a temporary root and judge it by its exit status,
 * its error output and the files it leaves. Unplayed links the two: it names the line a run did
 * not reach, which makes the program's exit status nonzero.
 */
#include "frontend/input_script.h"

#include <gtest/gtest.h>

#include <fstream>

#include "frontend/png_io.h"
#include "frontend/shell_probe.h"
#include "platform/machine.h"
#include "support/golden.h"
#include "support/temp_root.h"
#include "support/verox_run.h"

namespace verox {
namespace {

using testing::RunVerox;

// Stands in for a running shell with two fixed windows: number 9 at 40, 50, and number 7 at 5, 6,
// which is minimised. Any other number, such as 8 or 5, counts as no window.
class FakeProbe : public ShellProbe {
 public:
  std::vector<Window> Windows() const override { return {{9, 40, 50, false}, {7, 5, 6, true}}; }
};

TEST(InputScript, RefusesUnknownCommandsWithTheirLine) {
  // Mouse columns run from 0 to 639 and rows from 1 to 480, but expect-pixel counts columns from 1
  // to 640, so 0 is refused there and 640 is refused for move. Numbers too large for an int must
  // be refused like other bad ones.
  const char* bad[] = {"jump 1",
                       "move 1",
                       "press middle",
                       "key Hyper",
                       "cycles x",
                       "click left 5",
                       "move 0 -2147483648",
                       "key F99999999999",
                       "key F01",
                       "key F1x",
                       "key F0",
                       "key F13",
                       "cycles -5",
                       "move 99999 5",
                       "move 640 5",
                       "move 0 0",
                       "move 5 481",
                       "move 1 2 3",
                       "click left 5 481",
                       "double-click -1 3",
                       "expect-pixel 0 1 0",
                       "expect-pixel 1 1 256",
                       "expect-pixel 641 1 0"};
  for (const char* line : bad) {
    // Only std::runtime_error is caught. The std::out_of_range that std::stoi throws is a
    // logic_error and would fail the test, so the parser has to report an overflowing number in
    // its own words.
    try {
      InputScript::Parse(std::string("# comment\n\n") + line);
      ADD_FAILURE() << line;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
    }
  }
}

TEST(InputScript, TakesTheEdgesOfTheScreenAndEveryFunctionKey) {
  // Zero cycles are allowed, and the names of function keys may be in lower case.
  for (const char* line :
       {"move 0 1", "move 639 480", "click right 0 480", "double-click 639 1",
        "expect-pixel 640 480 255", "cycles 0", "key F1", "key f9", "key F10", "key F12"}) {
    EXPECT_NO_THROW(InputScript::Parse(line)) << line;
  }
}

TEST(InputScript, DrivesMouseAndKeyboardCycleByCycle) {
  testing::TempRoot root;
  Machine machine(root.path(), Clock::Virtual());
  InputScript script = InputScript::Parse("move 10 470\nclick left\nkey F12\ntype \xC3\xA4!\n");
  EXPECT_TRUE(script.Step(machine, nullptr));  // move, press
  EXPECT_EQ(machine.mouse().column(), 10);
  // Script rows count from the bottom and the machine's from the top: 480 - 470 = 10.
  EXPECT_EQ(machine.mouse().row(), 10);
  EXPECT_TRUE(machine.mouse().leftDown());
  EXPECT_TRUE(script.Step(machine, nullptr));
  EXPECT_TRUE(script.Step(machine, nullptr));  // release
  EXPECT_FALSE(machine.mouse().leftDown());
  // Plays the remaining lines to the end; the keys wait in the keyboard's buffer until they are
  // read below.
  while (script.Step(machine, nullptr)) {
  }
  // An extended key arrives as two characters, a zero and then its scan code. The length 2 is
  // needed, because a string built from the bare literal would stop at the zero.
  EXPECT_EQ(machine.keyboard().ReadKey(), std::string("\0\x86", 2));
  EXPECT_EQ(machine.keyboard().ReadKey(), "\x84");  // a-umlaut in code page 437
  EXPECT_EQ(machine.keyboard().ReadKey(), "!");
}

TEST(InputScript, WaitSecondsLetsCyclesPassUntilTheTimerHasMovedOn) {
  testing::TempRoot root;
  Machine machine(root.path(), Clock::Virtual(std::chrono::milliseconds(10)));
  InputScript script = InputScript::Parse("wait-seconds 2\nkey a\n");
  const float start = machine.clock().Timer();
  int cycles = 0;
  while (script.Step(machine, nullptr)) {
    // Step does not move the clock on, so the loop has to. At 10 ms a tick, two seconds take about
    // 200 cycles; the tolerance of 2 covers rounding and the cycle for the key.
    machine.clock().Tick();
    ++cycles;
    // Stops the test if the wait never ends.
    ASSERT_LT(cycles, 1000);
  }
  EXPECT_GE(machine.clock().Timer() - start, 2.0f);
  EXPECT_NEAR(cycles, 200, 2);
  EXPECT_EQ(machine.keyboard().ReadKey(), "a");
}

TEST(InputScript, FailedExpectationsEndTheRunWithTheirLine) {
  testing::TempRoot root;
  root.Write("C/REGIS.SYS", " 1 \r\n");
  Machine machine(root.path(), Clock::Virtual());
  // The graphics mode gives expect-pixel a screen to read; its pixels start as colour 0, which the
  // checks below rely on.
  machine.video().SetMode(VideoMode::Vesa640x480x256);
  const FakeProbe probe;
  // Each call parses a new script, so line numbers start again at 1, but the calls share one
  // machine. The result is the message of the ProgramEnd, or "passed" when Step runs out of lines.
  const auto outcome = [&](const std::string& text) -> std::string {
    InputScript script = InputScript::Parse(text);
    try {
      while (script.Step(machine, &probe)) {
      }
    } catch (const ProgramEnd& end) {
      return end.message;
    }
    return "passed";
  };
  // The file name matches whatever its case, and the blanks and line end around the 1 in the file
  // do not matter.
  EXPECT_EQ(outcome("expect-file C:\\regis.sys 1\nexpect-window 9\nexpect-pixel 1 1 0"), "passed");
  EXPECT_EQ(outcome("expect-window-at 9 40 50\nexpect-minimised 7\nexpect-no-window 5"), "passed");
  EXPECT_NE(outcome("expect-window-at 9 41 50").find("at 40 50"), std::string::npos);
  EXPECT_NE(outcome("expect-minimised 9").find("line 1"), std::string::npos);
  EXPECT_NE(outcome("cycles 1\nexpect-no-window 7").find("line 2"), std::string::npos);
  EXPECT_NE(outcome("expect-file C:\\REGIS.SYS -1").find("line 1"), std::string::npos);
  EXPECT_NE(outcome("cycles 1\nexpect-window 8").find("line 2"), std::string::npos);
  EXPECT_NE(outcome("expect-pixel 1 1 4").find("colour 0"), std::string::npos);
  EXPECT_NE(outcome("expect-file C:\\NONE.TXT x").find("NONE.TXT"), std::string::npos);
}

TEST(InputScript, AProgramThatEndsBeforeTheLastLineLeavesTheNextLineUnplayed) {
  testing::TempRoot root;
  const FakeProbe probe;
  struct Case {
    const char* script;
    // The end of the program is played by making no further Step calls after this many.
    int stepsBeforeTheEnd;
    const char* unplayed;  // the line named, or nothing
  };
  // A step goes on through lines that take no cycle: in the second row, move and the first key
  // share one step, so the next line due is 5, with the note and the blank line counted. In the
  // fifth row, three steps stop inside cycles 5, but that last line has begun and so is not
  // reported.
  const Case cases[] = {
      {"key a\ncycles 5\nkey b", 1, "line 2 (cycles)"},
      {"move 1 1\n# note\nkey a\n\nkey b", 1, "line 5 (key)"},
      {"click left 5 5\nkey a", 1, "line 2 (key)"},
      {"key a\nexpect-end", 1, nullptr},                 // the end where the script means it
      {"key a\ncycles 5", 3, nullptr},                   // the end while the last line plays
      {"click left 5 5", 1, nullptr},                    // the last line's release still due
      {"key a", 5, nullptr},                             // every line played
      {"cycles 1\nexpect-window 8\nkey a", 5, nullptr},  // the script failed: its own end
  };
  for (const Case& c : cases) {
    Machine machine(root.path(), Clock::Virtual());
    InputScript script = InputScript::Parse(c.script);
    // A failed expectation throws out of Step; the catch lets Unplayed be asked afterwards, and it
    // must then report nothing although key a is still to come.
    try {
      for (int step = 0; step < c.stepsBeforeTheEnd && script.Step(machine, &probe); ++step) {
      }
    } catch (const ProgramEnd&) {
    }
    const std::optional<std::string> unplayed = script.Unplayed();
    if (c.unplayed) {
      ASSERT_TRUE(unplayed) << c.script;
      EXPECT_NE(unplayed->find(c.unplayed), std::string::npos) << *unplayed;
    } else {
      EXPECT_FALSE(unplayed) << c.script << ": " << *unplayed;
    }
  }
}

// Reaching expect-end in Step means that the program is still running, so playing the line is
// itself the failure. It passes only when the program ends before the line is played, as in the
// table above.
TEST(InputScript, ExpectEndIsTheLastLineAndFailsWhileTheProgramRuns) {
  for (const char* bad : {"expect-end\nkey a", "expect-end now"}) {
    EXPECT_THROW(InputScript::Parse(bad), std::runtime_error) << bad;
  }
  testing::TempRoot root;
  Machine machine(root.path(), Clock::Virtual());
  InputScript script = InputScript::Parse("cycles 2\nexpect-end\n");
  try {
    while (script.Step(machine, nullptr)) {
    }
    ADD_FAILURE() << "expect-end passed while the program ran";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 1);
    EXPECT_NE(end.message.find("line 2 (expect-end): the program has not ended"), std::string::npos)
        << end.message;
  }
}

TEST(HeadlessRun, PlaysAnInputScriptAndMatchesTheGoldenScreen) {
  testing::TempRoot root;
  const auto script =
      std::filesystem::path(VEROX_SOURCE_DIR) / "tests" / "inputs" / "desktop_cursor.txt";
  const auto copy = root.path() / "desktop_cursor.txt";
  // The script is played from a copy in the temporary root, and its screenshot is read back from
  // there.
  std::filesystem::copy_file(script, copy);
  ASSERT_EQ(RunVerox({"--headless", "--root", root.path(), "--input", copy}).status, 0);
  const Frame frame = ReadPng(root.path() / "desktop_cursor.png");
  EXPECT_EQ(testing::CompareWithGolden(frame, "desktop_cursor"), "");
}

TEST(HeadlessRun, TheDemonstrationDesktopMatchesItsGoldenScreen) {
  testing::TempRoot root;
  const auto script =
      std::filesystem::path(VEROX_SOURCE_DIR) / "tests" / "inputs" / "demo_desktop.txt";
  const auto copy = root.path() / "demo_desktop.txt";
  std::filesystem::copy_file(script, copy);
  // Without a successful run there is no picture to compare, so the test stops here.
  ASSERT_EQ(
      RunVerox({"--headless", "--demo", "--theme", "5", "--root", root.path(), "--input", copy})
          .status,
      0);
  EXPECT_EQ(testing::CompareWithGolden(ReadPng(root.path() / "demo_desktop.png"), "demo_desktop"),
            "");
}

TEST(HeadlessRun, AFailedExpectationGivesANonZeroExit) {
  testing::TempRoot root;
  std::ofstream(root.path() / "fail.txt") << "cycles 3\nexpect-pixel 320 240 7\n";
  const testing::VeroxRun failed =
      RunVerox({"--headless", "--root", root.path(), "--input", root.path() / "fail.txt"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.err.find("line 2"), std::string::npos) << failed.err;
  // A plain run gives 0, so the 1 above comes from the failed expectation.
  EXPECT_EQ(RunVerox({"--version"}).status, 0);
}

TEST(HeadlessRun, LinesLeftWhenTheShellEndsFailTheRunAndTheScreenshotIsWritten) {
  testing::TempRoot root(true);
  std::ofstream(root.path() / "quit.txt") << "key Ctrl+V\ncycles 3\nexpect-text NOT-THERE\n";
  const auto shot = root.path() / "end.png";
  const testing::VeroxRun run = RunVerox({"--headless", "--root", root.path(), "--input",
                                          root.path() / "quit.txt", "--screenshot", shot});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("line 2 (cycles): not played"), std::string::npos) << run.err;
  EXPECT_EQ(ReadPngSize(shot).width, 640) << "the screenshot of a run the shell ended";
}

// The same early end is a success when expect-end is the only line left.
TEST(HeadlessRun, CtrlVAtTheLoginEndsTheShell) {
  testing::TempRoot root(true);
  std::ofstream(root.path() / "quit.txt") << "key Ctrl+V\nexpect-end\n";
  EXPECT_EQ(
      RunVerox({"--headless", "--root", root.path(), "--input", root.path() / "quit.txt"}).status,
      0);
  EXPECT_EQ(root.Read("C/VEROX/regis.sys"), "-1 \r\n 0 \r\n") << "no one, and the end asked for";
}

TEST(HeadlessRun, ARootThatIsMissingIsMadeWhenItsParentExists) {
  testing::TempRoot root;
  const auto made = root.path() / "new root";
  EXPECT_EQ(RunVerox({"--headless", "--cycles", "3", "--root", made}).status, 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(made / "C" / "VEROX" / "LOGIN.EXE"));
  // Only the last part of the path may be created: with its parent missing the run fails, and it
  // must not leave that parent behind.
  const auto deeper = root.path() / "no" / "such";
  EXPECT_NE(RunVerox({"--headless", "--cycles", "3", "--root", deeper}).status, 0);
  EXPECT_FALSE(std::filesystem::exists(root.path() / "no"));
}

}  // namespace
}  // namespace verox
