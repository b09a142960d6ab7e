/*
 * Looks up, reads and sets the variables a script names. FindVariable turns a name into an entry
 * number, and the other functions work on that number: the low entries live in the task's state,
 * while the built-in ones take their name from a table and their value from a computation at the
 * moment of reading. A caller therefore finds the entry first and treats 0 as not found.
 */
#include "script/variables.h"
#include "platform/machine.h"

#include <array>

#include "base/item_reader.h"
#include "base/runtime_error.h"
#include "script/script_error.h"
#include "script/script_text.h"
#include "script/state_codec.h"

namespace verox {
namespace {

constexpr const char* kLastDriveFile = "C:\\VEROX\\DATEN\\SYSTEM\\LDRIVE";

// The order is the entry numbering: index 0 is entry 17, and each place must match its constant in
// BuiltIn, or a name would return the value of another entry.
constexpr std::array<const char*, kLastBuiltIn - kFirstBuiltIn + 1> kBuiltIns = {
    "%mousex",    "%mousey",      "$veroxver",  "%windownumber", "%scriptnumber", "%user",
    "$lastdrive", "%windowcolor", "%fontcolor", "%winpositionx", "%winpositiony", "$time",
    "$date",      "$inkey",       "%pi",        "%inwindow"};

enum BuiltIn : int {
  kMouseX = 17,
  kMouseY,
  kVeroxVer,
  kWindowNumber,
  kScriptNumber,
  kUser,
  kLastDrive,
  kWindowColour,
  kFontColour,
  kWinPositionX,
  kWinPositionY,
  kTime,
  kDate,
  kInkey,
  kPi,
  kInWindow,
};

// The drive letter the drive list of the installation runs up to.
std::string LastDrive(Shell& shell) {
  // A drive list that is missing or cannot be read gives an empty value, so the script runs on
  // instead of stopping with a run-time error.
  try {
    const std::string bytes = shell.machine.fs().ReadAll(kLastDriveFile);
    ItemReader in(bytes);
    return in.AtEnd() ? std::string() : TrimBlanks(in.ReadLine());
  } catch (const RuntimeError&) {
    return {};
  }
}

// "DD.MM.YYYY" from the clock's "MM-DD-YYYY".
std::string DateText(const Shell& shell) {
  const std::string us = shell.machine.clock().DateText();
  return us.substr(3, 2) + "." + us.substr(0, 2) + "." + us.substr(6);
}

std::string BuiltInValue(Step& step, int entry) {
  const SharedState& st = step.shell.state;
  const WindowTable& t = st.windows;
  const int w = step.task.taskWindow;
  switch (entry) {
    case kMouseX:
      return std::to_string(st.mouseX);
    case kMouseY:
      return std::to_string(st.mouseY);
    case kVeroxVer:
      return "QX1.01";
    case kWindowNumber:
      return std::to_string(st.currentWindow);
    case kScriptNumber:
      return std::to_string(st.currentTask);
    case kUser:
      return std::to_string(st.userId);
    case kLastDrive:
      return LastDrive(step.shell);
    case kWindowColour:
      return "252";
    case kFontColour:
      return "251";
    case kWinPositionX:
      return std::to_string(t.x[w]);
    case kWinPositionY:
      return std::to_string(t.y[w]);
    case kTime:
      return step.shell.machine.clock().TimeText();
    case kDate:
      return DateText(step.shell);
    // Gives the newest key, the last character of the buffer, and leaves the buffer as it is, so
    // reading twice gives the same key.
    case kInkey:
      return step.task.keyBuffer.empty()
                 ? std::string()
                 : step.task.keyBuffer.substr(step.task.keyBuffer.size() - 1);
    case kPi:
      return "3.141592654";
    // Both edges count as inside: a window at x 10 with width 100 covers 10 to 110. Outside, the
    // value is empty text, not "0".
    case kInWindow: {
      const bool inside = st.mouseX >= t.x[w] && st.mouseX <= t.x[w] + t.width[w] &&
                          st.mouseY >= t.y[w] && st.mouseY <= t.y[w] + t.height[w];
      return inside ? "1" : "";
    }
    default:
      return {};
  }
}

}  // namespace

int FindVariable(Step& step, std::string_view name) {
  std::string wanted = AsciiLowerCase(name);
  // "%count%" has seven characters and keeps the five from index 1, "count"; a lone "%" becomes
  // empty. The last character goes whatever it is, so a name with a leading "%" needs its closing
  // one too.
  if (!wanted.empty() && wanted.front() == '%')
    wanted = wanted.substr(1, wanted.size() - (wanted.size() > 1 ? 2 : 1));
  int found = 0;
  // Declared entries come before the built-in ones, and the first match ends the search.
  for (int entry = 1; entry <= kLastBuiltIn && found == 0; ++entry) {
    const std::string field = VariableNameField(step, entry);
    if (field.empty()) continue;  // a free entry
    std::string own = AsciiLowerCase(std::string_view(field).substr(1));
    while (!own.empty() && own.back() == ' ') own.pop_back();
    if (own == wanted) found = entry;
  }
  if (found != 0) {
    step.shell.state.systemStrings[strVariableName] = VariableNameField(step, found);
    // Finding a built-in entry also computes its value, so looking up $lastdrive already reads the
    // drive file.
    step.shell.state.systemStrings[strVariableValue] = VariableValue(step, found);
  }
  return found;
}

std::string VariableNameField(const Step& step, int entry) {
  if (entry >= kFirstBuiltIn && entry <= kLastBuiltIn) return kBuiltIns[entry - kFirstBuiltIn];
  if (entry < 1 || entry > kVariableEntries) return {};
  return step.task.variables[entry].name;
}

std::string VariableValue(Step& step, int entry) {
  // Numbers past the last built-in entry end here too and get the empty default, so the array
  // below is indexed only from 1 to 16.
  if (entry >= kFirstBuiltIn) return BuiltInValue(step, entry);
  if (entry < 1) return {};
  return step.task.variables[entry].value;
}

bool IsNumeric(const Step& step, int entry) {
  return VariableNameField(step, entry).starts_with('%');
}

bool IsText(const Step& step, int entry) {
  return VariableNameField(step, entry).starts_with('$');
}

void SetVariable(Step& step, int entry, std::string value) {
  // The length is tested before the entry, so an overlong value raises the error even for a
  // built-in entry, where a shorter one is simply dropped.
  if (value.size() > kMaxTextLength) throw ScriptFault{kErrValueOutOfRange};
  if (entry >= 1 && entry <= kVariableEntries) step.task.variables[entry].value = std::move(value);
}

}  // namespace verox
