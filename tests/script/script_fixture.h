#pragma once
// A shell of user 0 on a fresh installation in the desktop mode, ready to run scripts:
// scripts are written into C:\VEROX\SCRIPTS and run by the shell's scheduler.

#include <gtest/gtest.h>

#include <string>

#include "core/shell.h"
#include "platform/machine.h"
#include "script/script.h"
#include "script/task_files.h"
#include "script/task_state.h"
#include "shell/error_trap.h"
#include "shell/headless_run.h"
#include "shell/profile.h"
#include "shell/startup.h"
#include "support/temp_root.h"

namespace verox::testing {

class ScriptTest : public ::testing::Test {
 protected:
  ScriptTest() : machine(root.path(), Clock::Virtual()), shell(machine) {
    machine.video().SetMode(VideoMode::Vesa640x480x256);
    PrepareShell(shell);
    ErrorTrap trap;
    LoadProfile(shell, trap);
    ResetTaskFiles(shell);
  }

  // Writes a script file: the lines, each ended by CR LF. Returns its DOS path.
  std::string Write(const std::string& lines, const std::string& name = "TEST.GSL") {
    std::string text;
    std::size_t start = 0;
    while (start <= lines.size()) {
      const std::size_t end = lines.find('\n', start);
      text += lines.substr(start, end == std::string::npos ? end : end - start) + "\r\n";
      if (end == std::string::npos) break;
      start = end + 1;
    }
    root.Write("C/VEROX/SCRIPTS/" + name, text);
    return "C:\\VEROX\\SCRIPTS\\" + name;
  }

  int Start(const std::string& lines, const std::string& name = "TEST.GSL") {
    return LaunchTask(shell, Write(lines, name));
  }

  // Runs the script headless to its end (or `cycles` cycles).
  HeadlessRun Run(const std::string& lines, uint64_t cycles = 20000) {
    return RunScriptHeadless(shell, Write(lines), cycles);
  }

  // The state of a task as its file holds it.
  TaskState State(int slot) {
    const std::optional<TaskState> state = ReadTaskState(shell, slot);
    EXPECT_TRUE(state.has_value());
    return state.value_or(TaskState{});
  }

  // The value of a task's variable (by its name without the type character), or "<none>".
  std::string Var(int slot, const std::string& name) {
    const TaskState state = State(slot);
    for (int v = 1; v <= kVariableEntries; ++v) {
      if (!state.variables[v].name.empty() && state.variables[v].name.substr(1) == name) {
        return state.variables[v].value;
      }
    }
    return "<none>";
  }

  uint8_t Pixel(int x, int y) const {
    return machine.video().memory()[static_cast<size_t>(480 - y) * 640 + (x - 1)];
  }

  TempRoot root{true};
  Machine machine;
  Shell shell;
};

}  // namespace verox::testing
