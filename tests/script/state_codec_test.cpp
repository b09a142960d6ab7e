/*
 * Holds the text form of a task's state to its format in both directions. FormatTaskState writes a
 * TaskState as 46 lines ended by CR LF, or gives nothing if a field does not fit; ParseTaskState
 * reads such a text, or gives nothing if it is damaged. The round trips format a state, parse the
 * text, then compare fields or format once more. Two optional arguments of the formatter are
 * checked as well: a flag that tells whether the file gives the state back exactly, and lines kept
 * from earlier calls, which must not change the result.
 */
#include "script/state_codec.h"

#include <gtest/gtest.h>

#include <random>

#include "base/task_text.h"

namespace verox {
namespace {

TEST(StateCodec, InitialFileHasTheFortySixLinesOfANewTask) {
  const std::string text = InitialStateText();
  const std::vector<std::string_view> lines = CrLfLines(text);
  ASSERT_EQ(lines.size(), 46u);
  EXPECT_EQ(lines[0], "0,0,,0,");
  EXPECT_EQ(lines[15], "0,0,,0,");
  EXPECT_EQ(lines[16], ",,0,0,0,0,,,0");
  EXPECT_EQ(lines[19], "0,0");
  EXPECT_EQ(lines[20], "0,0,,0,0,0");
  EXPECT_EQ(lines[21], "");
  EXPECT_EQ(lines[22], ",");
  EXPECT_EQ(lines[23], ",,");
  EXPECT_EQ(lines[25], ",");
  EXPECT_EQ(lines[41], "0");
  EXPECT_EQ(lines[43], "");
  EXPECT_EQ(lines[44], ",,");
  EXPECT_EQ(lines[45], "");
  const std::optional<TaskState> state = ParseTaskState(text);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->programCounter, 0);
  EXPECT_TRUE(state->variables[1].name.empty());
}

TEST(StateCodec, TextsWithCommasAndLineBreaksComeBackUnchanged) {
  TaskState state;
  state.programCounter = 12;
  state.taskWindow = 3;
  state.loopCount = kEndlessLoop;
  // A variable is given as value, then name, and the name starts with its type character.
  state.variables[1] = {"eins, zwei\rdrei\nvier \"fuenf\" ", "$text"};
  state.variables[16] = {" 65", "%code"};
  state.keyBuffer = "aaa,,,\r\r";
  state.windowTitle = "Hallo, Welt";
  state.buttons[2] = {10, -20, "kok, ja", 1, " 50 30Hilfe, mehr"};
  state.fileChannels[3] = "C:\\A,B.TXT";
  state.returnStack = "  5 12";
  state.reserved[1].b = "reserved";
  state.callDepth = 2;
  const std::string file = FormatTaskState(state).value();
  EXPECT_EQ(CrLfLines(file).size(), 46u);
  const std::optional<TaskState> back = ParseTaskState(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->programCounter, 12);
  EXPECT_EQ(back->taskWindow, 3);
  EXPECT_EQ(back->loopCount, kEndlessLoop);
  EXPECT_EQ(back->variables[1].value, state.variables[1].value);
  EXPECT_EQ(back->variables[1].name, "$text");
  EXPECT_EQ(back->variables[16].value, " 65");
  EXPECT_EQ(back->keyBuffer, state.keyBuffer);
  EXPECT_EQ(back->windowTitle, state.windowTitle);
  EXPECT_EQ(back->buttons[2].name, "kok, ja");
  EXPECT_EQ(back->buttons[2].y, -20);
  EXPECT_EQ(back->buttons[2].sizeText, state.buttons[2].sizeText);
  EXPECT_EQ(back->fileChannels[3], state.fileChannels[3]);
  EXPECT_EQ(back->returnStack, "  5 12");
  EXPECT_EQ(back->callDepth, 2);
  // The reserved records come back blank-padded to their widths, and stay so.
  EXPECT_EQ(back->reserved[1].a, std::string(7, ' '));
  EXPECT_EQ(back->reserved[1].b, "reserved" + std::string(32, ' '));
  // Writing the padded state again gives the same bytes: padding happens once and then no longer
  // grows.
  EXPECT_EQ(FormatTaskState(*back), file);
}

TEST(StateCodec, ADamagedFileParsesToNothing) {
  const std::string good = FormatTaskState(TaskState{}).value();
  std::string wrongField = good;
  wrongField.replace(wrongField.find("\r\n"), 0, ",1");  // a sixth field on line 1
  const std::string cases[] = {
      "",
      good.substr(0, good.size() / 2),  // cut short
      good + "more\r\n",                // a line too many
      std::string(3000, '\xFF'),        // garbage
      wrongField,
      std::string("99999,0,,0,\r\n") + good.substr(good.find("\r\n") + 2),    // beyond 16 bits
      std::string("abc,0,,0,\r\n") + good.substr(good.find("\r\n") + 2),      // not a number
      std::string("1.5,0,,0,\r\n") + good.substr(good.find("\r\n") + 2),      // not whole
      std::string(40000, 'x') + "\r\n" + good.substr(good.find("\r\n") + 2),  // over long
  };
  for (const std::string& file : cases) EXPECT_FALSE(ParseTaskState(file)) << file.substr(0, 40);

  TaskState state;
  state.taskWindow = 17;  // no such window slot
  EXPECT_FALSE(FormatTaskState(state)) << "a state its file does not take is not written";
}

TEST(StateCodec, WhatEachFieldHoldsAtItsLimitReadsBackAndNothingBeyondIsWritten) {
  const std::string longest(kMaxTextLength, 'x');
  struct Case {
    const char* what;
    void (*change)(TaskState&, const std::string& longest);
    bool fits;
  };
  // The number cases step just outside the signed 16-bit range of -32768 to 32767; the text cases
  // add one character to the longest text. A variable name counts its type character, so $
  // replaces one x instead of being added.
  const Case cases[] = {
      {"the if stacks of the most open blocks, on one line",
       [](TaskState& s, const std::string&) {
         s.ifDepth = s.ifCount = kMaxOpenIfs;
         s.branchStack = std::string(kMaxOpenIfs, '2');
         s.resultStack = std::string(kMaxOpenIfs, '1');
       },
       true},
      {"the longest value and name of a variable",
       [](TaskState& s, const std::string& l) {
         s.variables[16] = {l, "$" + l.substr(1)};
       },
       true},
      {"the longest key buffer, title and help text",
       [](TaskState& s, const std::string& l) {
         s.keyBuffer = s.windowTitle = s.buttons[1].sizeText = l;
       },
       true},
      {"the last line a task reaches",
       [](TaskState& s, const std::string&) { s.programCounter = s.loopStart = kLastScriptLine; },
       true},
      {"one line beyond",
       [](TaskState& s, const std::string&) { s.programCounter = kLastScriptLine + 1; }, false},
      {"a count beyond 16 bits", [](TaskState& s, const std::string&) { s.loopCount = 32768; },
       false},
      {"a negative number beyond 16 bits",
       [](TaskState& s, const std::string&) { s.buttons[16].x = -32769; }, false},
      {"a value one beyond the longest",
       [](TaskState& s, const std::string& l) { s.variables[1].value = l + "x"; }, false},
      {"a title one beyond the longest",
       [](TaskState& s, const std::string& l) { s.windowTitle = l + "x"; }, false},
      {"a key buffer one beyond the longest",
       [](TaskState& s, const std::string& l) { s.keyBuffer = l + "x"; }, false},
      {"a file name one beyond the longest",
       [](TaskState& s, const std::string& l) { s.fileChannels[2] = l + "x"; }, false},
      {"an if depth below 0", [](TaskState& s, const std::string&) { s.ifDepth = -1; }, false},
  };
  for (const Case& c : cases) {
    TaskState state;
    c.change(state, longest);
    const std::optional<std::string> file = FormatTaskState(state);
    ASSERT_EQ(file.has_value(), c.fits) << c.what;
    if (!file) continue;
    const std::optional<TaskState> back = ParseTaskState(*file);
    ASSERT_TRUE(back) << c.what;
    // Compares the two files, which covers the whole state at once and is not upset by the padding
    // of the reserved texts.
    EXPECT_EQ(FormatTaskState(*back), file) << c.what;
  }
}

TEST(StateCodec, AStateIsToldToReadBackAsItIsOnlyWhenItsFileGivesItBackFieldForField) {
  TaskState padded;
  // Reserved texts come back filled to 7 and 40 characters, so only a state that has them at full
  // width can equal what is read; each case starts from such a state.
  for (ReservedRecord& r : padded.reserved) {
    r.a = std::string(7, ' ');
    r.b = r.g = r.h = std::string(40, ' ');
  }
  padded.variables[1] = {"eins, zwei\rdrei", "$text"};
  padded.callDepth = 3;
  struct Case {
    const char* what;
    void (*change)(TaskState&);
    bool asItIs;
  };
  // 16777217.0f / 3 in the last case is 5592405.5 as a float, eight digits, and the file does not
  // keep them all.
  const Case cases[] = {
      {"commas, returns and padded reserved texts", [](TaskState&) {}, true},
      {"a reserved text shorter than its width", [](TaskState& s) { s.reserved[2].h = "kurz"; },
       false},
      {"a value holding the stand-in of a comma",
       [](TaskState& s) { s.variables[2].value = std::string(1, kEncodedComma); }, false},
      {"a title holding the stand-in of a return",
       [](TaskState& s) { s.windowTitle = std::string("a") + kEncodedReturn; }, false},
      {"a call depth of more digits than the file keeps",
       [](TaskState& s) { s.callDepth = 16777217.0f / 3; }, false},
  };
  for (const Case& c : cases) {
    TaskState state = padded;
    c.change(state);
    // Starts as the wrong answer, so a flag the formatter left unset would fail the test.
    bool asItIs = !c.asItIs;
    const std::optional<std::string> file = FormatTaskState(state, &asItIs);
    ASSERT_TRUE(file) << c.what;
    EXPECT_EQ(asItIs, c.asItIs) << c.what;
    // Holds the flag to a real round trip and not just to the table.
    EXPECT_EQ(ParseTaskState(*file) == state, c.asItIs) << c.what;
  }
}

// Formatting with the kept lines of the states formatted before gives the very file that
// formatting afresh gives, whatever changed between two states: a walk through states
// whose buttons, reserved records and variables change one field at a time, into texts
// with stand-ins, reserved texts shorter than their width, texts too long and numbers out
// of range, and back.
TEST(StateCodec, KeptLinesGiveTheFileThatFormattingAfreshGives) {
  // The fixed seed and the plain remainder make every run take the same walk, so a reported step
  // number can be reproduced.
  std::mt19937 random(20261231);
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const std::string texts[] = {
      "", "kok", "eins, zwei", std::string(1, kEncodedComma), "kurz", std::string(40, 'x')};
  const int numbers[] = {0, 1, -1, 32767, -32768};
  // Now and then a text or a number the file cannot keep.
  const auto text = [&] {
    return pick(100) == 0 ? std::string(kMaxTextLength + 1, 'y') : texts[pick(std::size(texts))];
  };
  const auto number = [&] {
    return pick(30) == 0 ? (pick(2) ? 32768 : -40000) : numbers[pick(std::size(numbers))];
  };
  StateLines lines;
  TaskState state;
  TaskState written;  // the last state its file could keep: the walk goes back to it now and then
  int kept = 0;
  for (int step = 0; step < 3000; ++step) {
    // A field that does not fit blocks the file until that same field changes again; going back
    // about one step in ten keeps the walk from being stuck there.
    if (pick(10) == 0) state = written;
    ButtonEntry& button = state.buttons[1 + pick(kButtonEntries)];
    ReservedRecord& record = state.reserved[pick(3)];
    VariableEntry& variable = state.variables[1 + pick(kVariableEntries)];
    switch (pick(9)) {
      case 0:
        button.x = number();
        break;
      case 1:
        button.name = text();
        break;
      case 2:
        button.sizeText = text();
        break;
      case 3:
        record.a = text();
        break;
      case 4:
        record.i = number();
        break;
      case 5:
        record.h = text();
        break;
      case 6:
        variable.value = text();
        break;
      case 7:
        variable.name = text();
        break;
      default:
        state.programCounter = pick(100);
        break;  // the lines kept stay as they are
    }
    bool asItIs = false;
    // The two flags start out different, so they can agree only if at least one call has set its
    // flag.
    bool asItIsKept = true;
    const std::optional<std::string> afresh = FormatTaskState(state, &asItIs);
    // lines carries over from step to step; a line kept although its fields changed would make the
    // two files differ.
    const std::optional<std::string> withKept = FormatTaskState(state, &asItIsKept, &lines);
    ASSERT_EQ(withKept, afresh) << "step " << step;
    ASSERT_EQ(asItIsKept, asItIs) << "step " << step;
    if (afresh) {
      written = state;
      ++kept;
    }
  }
  // Where nothing can be written both results are empty and equal, so the walk proves something
  // only if enough states had a file.
  EXPECT_GT(kept, 300) << "the walk reached states that are written";
}

}  // namespace
}  // namespace verox
