// create.button, create.input, onbutton, onkey and wait: buttons and input fields of the
// task window, and the blocks and waits that react to clicks and keys.

#include <cstdio>

#include "screen/cursor.h"
#include "script/operands.h"
#include "script/script_drawing.h"
#include "script/script_error.h"
#include "script/script_text.h"
#include "script/statement_handlers.h"
#include "script/variables.h"

namespace verox {
namespace {

constexpr int kDefaultButtonWidth = 50;
constexpr int kDefaultButtonHeight = 30;
constexpr std::size_t kButtonNumbers = 4;

// Gives a field of at least three characters, 50 becoming " 50". The range check keeps it at
// exactly three, so width and height can be joined without a separator.
std::string Size3(int value) {
  if (value < -99 || value > 999) throw ScriptFault{kErrValueOutOfRange};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%3d", value);
  return buf;
}

// An empty name marks a free entry. Entries count from 1, and buttons and input fields share the
// same table.
int FreeButtonEntry(const TaskState& task) {
  for (int b = 1; b <= kButtonEntries; ++b) {
    if (task.buttons[b].name.empty()) return b;
  }
  throw ScriptFault{kErrNoFreeButton};
}

// The numbers after the button's name: each begins after the next comma and ends at the
// comma after it, or at ")" (always for the fourth). Missing numbers stay empty.
std::vector<std::string> ButtonNumbers(Step& step, std::size_t from) {
  const std::string& l = step.lower;
  std::vector<std::string> numbers;
  std::size_t pos = from;
  while (numbers.size() < kButtonNumbers) {
    const std::size_t comma = l.find(',', pos);
    if (comma == std::string::npos) break;
    const std::size_t start = comma + 1;
    std::size_t end = l.find(',', start);
    // A third number with no comma after it also ends at ")", as the fourth does.
    if (end == std::string::npos || numbers.size() == kButtonNumbers - 1) end = l.find(')', start);
    if (end == std::string::npos) end = l.size();
    const std::string text = TrimBlanks(l.substr(start, end - start));
    // An empty number ends the list, so later ones are not read: "10, 20, , 40" gives just 10 and
    // 20, and the button gets the default width and height.
    if (text.empty()) break;
    if (text.front() == '%') {
      const int entry = FindVariable(step, text);
      if (entry == 0) throw ScriptFault{kErrVariableNotFound};
      numbers.push_back(VariableValue(step, entry));
    } else {
      numbers.push_back(text);
    }
    // The search resumes on the comma that ended this number, since that comma also introduces the
    // next one.
    pos = end;
  }
  return numbers;
}

// A window that cannot be drawn in is skipped without an error; the callers have already stored
// the entry in the task. The cursor is hidden so that the drawing does not run over it.
void DrawButton(Step& step, const ButtonEntry& button) {
  if (!IsDrawable(step.shell, step.window)) return;
  HideCursor(step.shell);
  DrawScriptButton(step.shell, step.window, button);
  ShowCursor(step.shell);
}

}  // namespace

void RunCreateButton(Step& step, const Operands&) {
  const std::string& l = step.lower;
  // 13 is the length of "create.button", so the search starts right after the statement word.
  const std::size_t open = l.find('"', 13);
  const std::size_t close = open == std::string::npos ? open : l.find('"', open + 1);
  if (close == std::string::npos) throw ScriptFault{kErrQuoteMissing};
  // The "k" marks the entry as a button, and RunOnButton looks for it. The name comes from the
  // lower-case line, so names differing only in letter case count as the same.
  const std::string name = "k" + l.substr(open + 1, close - open - 1);
  TaskState& task = step.task;
  for (int b = 1; b <= kButtonEntries; ++b) {
    if (task.buttons[b].name == name) throw ScriptFault{kErrButtonNameTaken};
  }
  const int entry = FreeButtonEntry(task);
  const std::vector<std::string> numbers = ButtonNumbers(step, close + 1);
  // x and y are required. This and the conversions below can fault, so the entry is written to the
  // task only after all of them.
  if (numbers.size() < 2) throw ScriptFault{kErrParameterMissing};
  int width = numbers.size() > 2 ? IntegerOf(numbers[2]) : 0;
  int height = numbers.size() > 3 ? IntegerOf(numbers[3]) : 0;
  // A size of 0 counts as not given and takes the default.
  if (width == 0) width = kDefaultButtonWidth;
  if (height == 0) height = kDefaultButtonHeight;
  ButtonEntry button{IntegerOf(numbers[0]), IntegerOf(numbers[1]), name, 0,
                     Size3(width) + Size3(height)};
  task.buttons[entry] = button;
  DrawButton(step, button);
}

// The entry's name is "input" followed by the variable's name field without its first character,
// which ties the field to its variable. The size is the six-character form RunCreateButton builds:
// width 050, height 030.
void RunCreateInput(Step& step, const Operands& o) {
  TaskState& task = step.task;
  const int entry = FreeButtonEntry(task);
  ButtonEntry input{IntegerOf(o[1].text), IntegerOf(o[2].text),
                    "input" + VariableNameField(step, o[3].entry).substr(1), 0, "050030"};
  task.buttons[entry] = input;
  DrawButton(step, input);
}

void RunOnButton(Step& step, const Operands& o) {
  TaskState& task = step.task;
  const std::string name = AsciiLowerCase(o[0].text);
  // The block is opened even when no button matches, because RunEnd faults on an "end button"
  // without an open block. buttonRun alone tells whether the click happened.
  task.buttonBlock = 1;
  task.buttonRun = 0;
  for (int b = 1; b <= kButtonEntries; ++b) {
    ButtonEntry& button = task.buttons[b];
    if (!button.name.starts_with('k') || AsciiLowerCase(button.name.substr(1)) != name) continue;
    if (button.clicked == 1) {
      // The click is used up here, so one click lets the block run once.
      button.clicked = 0;
      task.buttonRun = 1;
    }
    return;
  }
}

void RunOnKey(Step& step, const Operands& o) {
  TaskState& task = step.task;
  task.keyBlock = 1;
  // Only the newest key in the buffer is compared, with letter case counting, and it is not
  // removed here. An operand that is not exactly one character never matches.
  task.keyRun =
      !task.keyBuffer.empty() && o[0].text.size() == 1 && task.keyBuffer.back() == o[0].text.front()
          ? 1
          : 0;
}

void RunWait(Step& step, const Operands&) {
  const SharedState& st = step.shell.state;
  // The word starts at index 5, after "wait" and one blank. Any other word returns at once without
  // waiting.
  const std::string word = step.lower.size() > 5 ? step.lower.substr(5) : std::string();
  if (word != "leftclick" && word != "rightclick") return;
  const bool clicked = word == "leftclick" ? st.clickState.left : st.clickState.right;
  const WindowTable& t = st.windows;
  const int w = step.window;
  const bool inside = st.mouseX >= t.x[w] && st.mouseX <= t.x[w] + t.width[w] &&
                      st.mouseY >= t.y[w] && st.mouseY <= t.y[w] + t.height[w];
  if (!clicked || !inside) step.task.programCounter -= 1;
}

}  // namespace verox
