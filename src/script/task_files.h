#pragma once
// The files of the script system in the temporary folder. Task n (slot 1 to 20) has
//
//   C:\VEROX\DATEN\TEMP\TASK<n>.TAS   a line-for-line copy of its script, made at start
//   C:\VEROX\DATEN\TEMP\SWAP<n>.SWP   its state file (state_codec.h)
//   C:\VEROX\DATEN\TEMP\GRAPH<n>.SWP  its graphics list (graphics_list.h)
//
// and all tasks share DRIVER.TMP (ten lines, one parameter of the next driver call each)
// and COPY.TMP (what the copy command of filecopy says). These are scratch files rewritten
// at every step, so they are written in place rather than replaced.

#include <optional>
#include <string>

#include "core/shell.h"
#include "script/task_state.h"

namespace verox {

inline constexpr const char* kTempFolder = "C:\\VEROX\\DATEN\\TEMP\\";
inline constexpr const char* kDriverFile = "C:\\VEROX\\DATEN\\TEMP\\DRIVER.TMP";
inline constexpr const char* kCopyOutputFile = "C:\\VEROX\\DATEN\\TEMP\\COPY.TMP";
inline constexpr int kDriverParameters = 10;

std::string TaskCopyPath(int slot);
std::string StateFilePath(int slot);
std::string GraphicsFilePath(int slot);

// The state of task `slot` as its file holds it; nothing when the file is damaged.
std::optional<TaskState> ReadTaskState(Shell& shell, int slot);
// Writes the state; a state its file could not keep is script error 19 (nothing written).
void WriteTaskState(Shell& shell, int slot, const TaskState& state);

// The task's graphics list; nothing when its file is damaged.
std::optional<std::string> ReadGraphicsList(Shell& shell, int slot);
void WriteGraphicsList(Shell& shell, int slot, const std::string& graphicsList);

// The ten lines of DRIVER.TMP, decoded (a missing file holds ten empty lines).
std::vector<std::string> ReadDriverParameters(Shell& shell);
void WriteDriverParameters(Shell& shell, const std::vector<std::string>& parameters);

}  // namespace verox
