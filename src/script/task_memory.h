#pragma once
// What the interpreter keeps of a task between its steps, beside the task's files, to
// spare work whose answer the files would give unchanged: the state the last step wrote,
// taken again only when the state file holds exactly those bytes (so the task sees its
// file, whatever changed it), and the labels and sub headers of the task copy, found again
// whenever the copy's lines are read anew.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/shell.h"
#include "script/state_codec.h"
#include "script/task_state.h"

namespace verox {

struct TaskMemory {
  std::string stateText;           // the state file as the last step wrote it
  std::optional<TaskState> state;  // the state those bytes read as
  StateLines stateLines;           // lines of the state files written, by their fields

  // The first line (from 1) of each label ("name:", trimmed, in lower case) and each sub
  // header ("sub name") of the task copy whose lines are `indexed`, and whether the copy
  // reads keys (an onkey statement or %inkey%).
  std::weak_ptr<const std::vector<std::string>> indexed;
  std::unordered_map<std::string, int> labels;
  std::unordered_map<std::string, int> subs;
  bool readsKeys = false;
};

// The memory of task slot `slot` (1 to 20).
TaskMemory& MemoryOf(Shell& shell, int slot);

// The state in the file bytes `file`: the kept state when they are the bytes it was
// written as, otherwise parsed (nothing when damaged). The memory is emptied either way.
std::optional<TaskState> TakeState(TaskMemory& memory, std::string_view file);

// Keeps a state just written as `text`, when reading `text` gives it back as it is.
void KeepState(TaskMemory& memory, std::string text, TaskState state, bool readsBackAsItIs);

}  // namespace verox
