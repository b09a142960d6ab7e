#pragma once
// The whole state of a task between two steps, as its state file holds it. Nothing of a
// task lives in memory between steps: every step loads this from the file and saves it.

#include <string>

#include "base/bounded.h"

namespace verox {

inline constexpr int kButtonEntries = 16;
inline constexpr int kVariableEntries = 16;
inline constexpr int kFileChannels = 3;

// A button or an input field of the task window.
struct ButtonEntry {
  int x = 0, y = 0;      // lower-left corner relative to the task window
  std::string name;      // "k" + button name, or "input" + variable name; empty = free
  int clicked = 0;       // 1 = clicked and not yet handled (an input field: its answer is due)
  std::string sizeText;  // width and height, three characters each, then the help text
  bool operator==(const ButtonEntry&) const = default;
};

// Records kept for compatibility: read and written back as they are.
struct ReservedRecord {
  std::string a, b;  // 7 and 40 characters
  int c = 0, d = 0, e = 0, f = 0;
  std::string g, h;  // 40 characters each
  int i = 0;
  bool operator==(const ReservedRecord&) const = default;
};

struct VariableEntry {
  std::string value;
  std::string name;  // type character ("%" number, "$" text) and name; empty = free
  bool operator==(const VariableEntry&) const = default;
};

struct TaskState {
  BoundedArray<ButtonEntry, kButtonEntries + 1> buttons;  // 1-16
  BoundedArray<ReservedRecord, 3> reserved;
  int programCounter = 0;  // script lines already consumed
  int taskWindow = 0;      // the task's script window; 0 = none
  int loopStart = 0;
  int loopReserved = 0;
  std::string loopReservedText;
  int loopCount = 0;  // remaining repetitions; kEndlessLoop = no count
  int buttonBlock = 0, buttonRun = 0;
  std::string windowTitle;
  int keyBlock = 0, keyRun = 0;
  std::string subStack, callStack;  // one "1" per open call
  float callDepth = 0;
  std::string branchStack, resultStack;                         // one digit per open if
  BoundedArray<VariableEntry, kVariableEntries + 1> variables;  // 1-16
  int ifDepth = 0;
  int ifCount = 0;
  std::string keyBuffer;
  BoundedArray<std::string, kFileChannels + 1> fileChannels;  // 1-3
  std::string returnStack;  // the line of each open call, three characters
  bool operator==(const TaskState&) const = default;
};

inline constexpr int kEndlessLoop = -255;

// The limits of what a state file keeps in its 16-bit fields: the last script line a task
// can reach (programCounter), and the if blocks open at once (ifDepth and ifCount; a block
// left by a jump stays open, and each digit of the two if stacks is one of them).
inline constexpr int kLastScriptLine = 32767;
inline constexpr int kMaxOpenIfs = 32000;

}  // namespace verox
