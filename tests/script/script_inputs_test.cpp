// Scripts end to end: input scripts of tests/inputs/script_*.txt played by the verox
// program as the guest on a fresh installation, and the screens they took.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/png_io.h"
#include "settings/icon_file.h"
#include "support/golden.h"
#include "support/script_run.h"

namespace verox {
namespace {

TEST(ScriptInputs, TheClockStartsFromItsFolderAndEndsWithItsButton) {
  const testing::TempRoot root{true};
  const testing::ScriptOutcome run = testing::PlayInputScript(root, "script_clock");
  // Stops before the picture is read, as a failed run may not have taken it, and shows the run's
  // errors.
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(testing::CompareWithGolden(ReadPng(root.path() / "script_clock.png"), "script_clock"),
            "");
}

// The screen's pixels in the priority box of the Script-Manager's first row, in a picture
// the input script took.
std::vector<uint32_t> PriorityBox(const testing::TempRoot& root, const std::string& picture) {
  const Frame frame = ReadPng(root.path() / picture);
  std::vector<uint32_t> box;
  // Rows 287 to 308 and columns 458 to 475 of the picture, counted from 0, so 22 x 18 = 396
  // pixels, row by row. They fit the place where the input script has the manager open; a moved
  // window needs new numbers.
  for (int y = 287; y < 309; ++y) {
    for (int x = 458; x < 476; ++x) box.push_back(frame.pixels[y * frame.width + x]);
  }
  return box;
}

TEST(ScriptInputs, EachClickOnThePriorityBoxStepsThePriorityOnceAndTheTableFitsItsWindow) {
  const testing::TempRoot root{true};
  const testing::ScriptOutcome run = testing::PlayInputScript(root, "script_manager_priority");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(testing::CompareWithGolden(ReadPng(root.path() / "script_manager_priority.png"),
                                       "script_manager_priority"),
            "");
  // Four clicks, one held for 6 cycles and one for 10, go round the four priorities once.
  const std::vector<std::vector<uint32_t>> shown = {
      PriorityBox(root, "priority_1.png"), PriorityBox(root, "script_manager_priority.png"),
      PriorityBox(root, "priority_3.png"), PriorityBox(root, "priority_4.png")};
  // All six pairs of the four boxes are compared, so no two priorities may look the same; a click
  // that counted twice or not at all would show up as a repeated box.
  for (size_t a = 0; a < shown.size(); ++a) {
    for (size_t b = a + 1; b < shown.size(); ++b) {
      EXPECT_NE(shown[a], shown[b]) << "the box after " << a << " and after " << b << " clicks";
    }
  }
  EXPECT_EQ(PriorityBox(root, "priority_1_again.png"), shown[0]) << "4 goes back to 1";
  EXPECT_EQ(PriorityBox(root, "priority_2_again.png"), shown[1]) << "and 1 to 2";
  // The saved desktop's first task slot: active (1), terminal 1, priority 2.
  std::istringstream saved(root.Read("C/VEROX/DATEN/SYSTEM/SAFERECV.DAT"));
  std::vector<std::string> lines;
  // getline splits at the line feed only, so each line keeps its carriage return, and the expected
  // text below ends with one. The number of lines is checked before one is read by index.
  for (std::string line; std::getline(saved, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 184u);
  EXPECT_EQ(lines[164], "C:\\VEROX\\SCRIPTS\\UHR.GSL,112\r");
}

TEST(ScriptInputs, TheClockDrawsOnlyWhereItsWindowCanBeSeen) {
  const testing::TempRoot root{true};
  const testing::ScriptOutcome run = testing::PlayInputScript(root, "script_clock_behind");
  ASSERT_EQ(run.status, 0) << run.errors;
  // Both pictures come from the one run, so its input script has to take them under these two
  // names.
  for (const char* name : {"script_clock_behind", "script_clock_uncovered"}) {
    EXPECT_EQ(testing::CompareWithGolden(ReadPng(root.path() / (std::string(name) + ".png")), name),
              "");
  }
}

TEST(ScriptInputs, AnInputFieldTakesTheTypingAndTheLettersGoToAScriptThatReadsKeys) {
  const testing::TempRoot root{true};
  // The script listens in two ways in one loop: a key n goes to channel 2 and a confirmed name to
  // channel 1. The name is cleared after it is written, so the loop writes each answer once and
  // not at every turn.
  root.Write("C/VEROX/SCRIPTS/TASTEN.GSL",
             "create.window \"Tasten\", 300, 150\r\n"
             "dim name : string\r\n"
             "open \"C:\\ANTWORT.TXT\" #1\r\n"
             "open \"C:\\TASTE.TXT\" #2\r\n"
             "create.input \"Name\", 10, 90, %name%\r\n"
             "runde:\r\n"
             "onkey \"n\"\r\n"
             "  fput #2, 1, \"n\"\r\n"
             "end key\r\n"
             "if %name% <> \"\" then\r\n"
             "  fput #1, 1, %name%\r\n"
             "  %name% = \"\"\r\n"
             "end if\r\n"
             "goto runde\r\n"
             "end script\r\n");
  // Gives user 1 an icon for the script at (300, 250). The 7 in this file's name and the 7 in
  // dims.num belong together and change together.
  root.Write("C/VEROX/DATEN/USER/U1/icon7.pos",
             IconFileText({300, 250, "C:\\VEROX\\SCRIPTS\\TASTEN.GSL",
                           "C:\\VEROX\\DATEN\\ICONS\\SCRIPT.PG2", "Tasten", 0, "G  "}));
  root.Write("C/VEROX/DATEN/USER/U1/dims.num", " 7 \r\n");
  const testing::ScriptOutcome run = testing::PlayInputScript(root, "script_input_field");
  EXPECT_EQ(run.status, 0) << run.errors;
}

}  // namespace
}  // namespace verox
