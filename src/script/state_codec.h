#pragma once
// The task state file: 46 lines of comma-separated fields.
//
//   1-16  button entries: x, y, name, clicked, size and help text
//   17-19 reserved records (texts padded to 7 and 40 characters)
//   20    programCounter, taskWindow
//   21    loopStart, reserved, reserved text, loopCount, buttonBlock, buttonRun
//   22    windowTitle (the whole line)
//   23    keyBlock, keyRun
//   24    subStack, callStack, callDepth
//   25    branchStack, resultStack
//   26-41 variable entries: value, name
//   42    ifDepth        43 ifCount
//   44    keyBuffer (the whole line)
//   45    the files of channels 1, 2 and 3
//   46    returnStack (the whole line)
//
// Numbers are written with their sign place and a trailing blank; an empty field reads
// as 0 or as empty text. Texts are written encoded (a comma becomes character 250, a
// carriage return character 249), so no text breaks a field or a line; lines end with
// CR LF, and only CR LF ends a line. An integer field holds 16 bits, a text at most 32767
// characters (two of them make the longest line, the if stacks). A file that does not
// have this form (cut short, garbage, a text too long, a number out of its range) is
// damaged: it parses to nothing. Every state that is written reads back: a state that
// its file could not keep is not written at all.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/task_text.h"
#include "script/task_state.h"

namespace verox {

// The longest text a task keeps (a variable value, the key buffer, the graphics list).
inline constexpr std::size_t kMaxTextLength = 32767;

// The file of a state; nothing when the file could not keep it (a number beyond 16 bits,
// a text beyond kMaxTextLength, a field out of its range), so that it would not read back.
// `readsBackAsItIs`, when given, tells whether reading the file gives this very state:
// not when a text holds a stand-in character (it reads back as a comma or a return), a
// reserved text is shorter than its width (it reads back padded) or callDepth has more
// digits than the file keeps.
//
// `lines`, when given, keeps the lines of the buttons, reserved records and variables that
// it formats, with the fields they were made of: formatting the next state of the same
// task writes again only those whose fields changed (a step changes few), and gives the
// same file as formatting afresh.
class StateLines;
std::optional<std::string> FormatTaskState(const TaskState& state, bool* readsBackAsItIs = nullptr,
                                           StateLines* lines = nullptr);
std::optional<TaskState> ParseTaskState(std::string_view file);

class StateLines {
 public:
  // A line as it was formatted from `fields`.
  template <typename Fields>
  struct Kept {
    bool known = false;
    Fields fields;
    std::string text;  // with its line end
    bool fits = true;
    bool exact = true;
  };
  BoundedArray<Kept<ButtonEntry>, kButtonEntries + 1> buttons;
  BoundedArray<Kept<ReservedRecord>, 3> reserved;
  BoundedArray<Kept<VariableEntry>, kVariableEntries + 1> variables;
};

// The lines of a file whose lines end with CR LF (the last one may lack it).
std::vector<std::string_view> CrLfLines(std::string_view file);

// The state file of a task that has not run yet.
std::string InitialStateText();

}  // namespace verox
