// Scripts end to end: input scripts of tests/inputs/script_*.txt played by the verox
// program as the guest on a fresh installation, and the screens they took.

#include <gtest/gtest.h>

#include "frontend/png_io.h"
#include "settings/icon_file.h"
#include "support/golden.h"
#include "support/script_run.h"

namespace verox {
namespace {

TEST(ScriptInputs, TheClockStartsFromItsFolderAndEndsWithItsButton) {
  const testing::TempRoot root{true};
  const testing::ScriptOutcome run = testing::PlayInputScript(root, "script_clock");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(testing::CompareWithGolden(ReadPng(root.path() / "script_clock.png"), "script_clock"),
            "");
}

TEST(ScriptInputs, TheClockDrawsOnlyWhereItsWindowCanBeSeen) {
  const testing::TempRoot root{true};
  const testing::ScriptOutcome run = testing::PlayInputScript(root, "script_clock_behind");
  ASSERT_EQ(run.status, 0) << run.errors;
  for (const char* name : {"script_clock_behind", "script_clock_uncovered"}) {
    EXPECT_EQ(testing::CompareWithGolden(ReadPng(root.path() / (std::string(name) + ".png")), name),
              "");
  }
}

TEST(ScriptInputs, AnInputFieldTakesTheTypingAndTheLettersGoToAScriptThatReadsKeys) {
  const testing::TempRoot root{true};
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
  root.Write("C/VEROX/DATEN/USER/U1/icon7.pos",
             IconFileText({300, 250, "C:\\VEROX\\SCRIPTS\\TASTEN.GSL",
                           "C:\\VEROX\\DATEN\\ICONS\\SCRIPT.PG2", "Tasten", 0, "G  "}));
  root.Write("C/VEROX/DATEN/USER/U1/dims.num", " 7 \r\n");
  const testing::ScriptOutcome run = testing::PlayInputScript(root, "script_input_field");
  EXPECT_EQ(run.status, 0) << run.errors;
}

}  // namespace
}  // namespace verox
