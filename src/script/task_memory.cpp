/*
 * Keeps one memory per task slot, made on first use, and hands a kept state back only while the
 * state file's bytes equal the text it was written as; otherwise the file is parsed.
 */
#include "script/task_memory.h"

#include "base/bounded.h"
#include "script/state_codec.h"

namespace verox {

// The memories of the twenty slots; made with the first step.
struct TaskMemories {
  BoundedArray<TaskMemory, kTaskSlots + 1> slots;
};

TaskMemory& MemoryOf(Shell& shell, int slot) {
  std::shared_ptr<TaskMemories>& memories = shell.state.script.memories;
  if (!memories) memories = std::make_shared<TaskMemories>();
  return memories->slots[slot];
}

std::optional<TaskState> TakeState(TaskMemory& memory, std::string_view file) {
  std::optional<TaskState> state;
  if (memory.state && file == memory.stateText) {
    state = std::move(memory.state);
  } else {
    state = ParseTaskState(file);
  }
  // A moved-from optional still counts as filled, so without this reset a later call could hand
  // out an emptied state.
  memory.state.reset();
  return state;
}

void KeepState(TaskMemory& memory, std::string text, TaskState state, bool readsBackAsItIs) {
  if (!readsBackAsItIs) return;
  memory.stateText = std::move(text);
  memory.state = std::move(state);
}

}  // namespace verox
