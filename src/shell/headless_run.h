#pragma once
// A script run without a user: the shell's scheduler once per cycle, and every message
// window the tasks open closed again as a user would close it with its button (so a task
// waiting for its message goes on). What `verox script` runs.

#include <cstdint>
#include <string>
#include <vector>

#include "core/shell.h"

namespace verox {

struct HeadlessRun {
  enum class End { NotStarted, Ended, Error, Running };
  int slot = 0;  // the script's task
  End end = End::NotStarted;
  bool anyError = false;  // a script error of any task
  uint64_t cycles = 0;
  // The message windows in the order they opened: {true, text} for a script error.
  std::vector<std::pair<bool, std::string>> messages;
};

// The shell as start-up leaves it for user 0 without a login: window kinds and services
// filled, the profile loaded, the mouse and the desktop display set up, the task files
// reset.
void PrepareHeadlessShell(Shell& shell);

// Starts the script and runs cycles until no task is active or `maxCycles` have passed.
HeadlessRun RunScriptHeadless(Shell& shell, const std::string& dosPath, uint64_t maxCycles);

// The text of a message window, its lines joined by "; ".
std::string MessageText(const Shell& shell, int window);

}  // namespace verox
