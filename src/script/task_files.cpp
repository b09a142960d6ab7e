#include "script/task_files.h"
#include "platform/machine.h"

#include "base/runtime_error.h"
#include "script/graphics_list.h"
#include "script/script.h"
#include "script/script_error.h"
#include "script/state_codec.h"
#include "script/task_slots.h"

namespace verox {
namespace {

std::string TempFile(const char* stem, int slot, const char* extension) {
  return std::string(kTempFolder) + stem + std::to_string(slot) + extension;
}

// The file of every task slot, made once: a step opens its state file at every cycle.
class SlotFiles {
 public:
  SlotFiles(const char* stem, const char* extension) : stem_(stem), extension_(extension) {
    for (int slot = 1; slot <= kTaskSlots; ++slot) paths_[slot] = TempFile(stem, slot, extension);
  }
  std::string operator[](int slot) const {
    return IsTaskSlot(slot) ? paths_[slot] : TempFile(stem_, slot, extension_);
  }

 private:
  const char* stem_;
  const char* extension_;
  BoundedArray<std::string, kTaskSlots + 1> paths_;
};

// The bytes of a scratch file; nothing when it is missing.
std::optional<std::string> ReadScratch(const DosFs& fs, const std::string& path) {
  try {
    return fs.ReadAll(path);
  } catch (const RuntimeError& error) {
    if (error.number() == kErrFileNotFound) return std::nullopt;
    throw;
  }
}

}  // namespace

std::string TaskCopyPath(int slot) {
  return TempFile("TASK", slot, ".TAS");
}
std::string StateFilePath(int slot) {
  static const SlotFiles files("SWAP", ".SWP");
  return files[slot];
}
std::string GraphicsFilePath(int slot) {
  return TempFile("GRAPH", slot, ".SWP");
}

std::optional<TaskState> ReadTaskState(Shell& shell, int slot) {
  const std::optional<std::string> file = ReadScratch(shell.machine.fs(), StateFilePath(slot));
  if (!file) return std::nullopt;
  return ParseTaskState(*file);
}

void WriteTaskState(Shell& shell, int slot, const TaskState& state) {
  const std::optional<std::string> text = FormatTaskState(state);
  if (!text) throw ScriptFault{kErrValueOutOfRange};
  shell.machine.fs().WriteAll(StateFilePath(slot), *text);
}

std::optional<std::string> ReadGraphicsList(Shell& shell, int slot) {
  const std::optional<std::string> file = ReadScratch(shell.machine.fs(), GraphicsFilePath(slot));
  if (!file) return std::nullopt;
  std::optional<std::string> list = GraphicsListOfFile(*file);
  if (!list || !ParseGraphicsList(*list)) return std::nullopt;
  return list;
}

void WriteGraphicsList(Shell& shell, int slot, const std::string& graphicsList) {
  shell.machine.fs().WriteAll(GraphicsFilePath(slot), GraphicsFileText(graphicsList));
}

std::vector<std::string> ReadDriverParameters(Shell& shell) {
  std::vector<std::string> parameters;
  if (const std::optional<std::string> file = ReadScratch(shell.machine.fs(), kDriverFile)) {
    for (std::string_view line : CrLfLines(*file)) {
      if (parameters.size() == kDriverParameters) break;
      parameters.push_back(DecodeText(line));
    }
  }
  parameters.resize(kDriverParameters);
  return parameters;
}

void WriteDriverParameters(Shell& shell, const std::vector<std::string>& parameters) {
  std::string text;
  for (int k = 0; k < kDriverParameters; ++k) {
    if (k < static_cast<int>(parameters.size())) text += EncodeText(parameters[k]);
    text += "\r\n";
  }
  shell.machine.fs().WriteAll(kDriverFile, text);
}

void CreateStateFile(Shell& shell, int slot) {
  shell.state.script.damagedList[slot] = false;
  const DosFs& fs = shell.machine.fs();
  fs.WriteAll(StateFilePath(slot), InitialStateText());
  fs.WriteAll(GraphicsFilePath(slot), "\r\n");
}

void ResetTaskFiles(Shell& shell) {
  for (int slot = 1; slot <= kTaskSlots; ++slot) CreateStateFile(shell, slot);
  WriteDriverParameters(shell, {});
}

}  // namespace verox
