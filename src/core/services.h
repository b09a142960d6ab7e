#pragma once
// Calls between sibling subsystems. The desktop starts scripts and programs, the per-cycle
// events step the script tasks, the system menu starts programs: each of them would
// otherwise include the subsystem that serves the call. Instead they call through these
// hooks, which the top folder fills at start-up with the serving procedures, so that no
// subsystem includes another. Until a hook is filled, stepping does nothing and a start
// is a programming error that says which service is missing.

#include <functional>
#include <stdexcept>
#include <string>

namespace verox {

struct Shell;

struct Services {
  // LaunchTask: starts the script `file` as a task, or hands any other file to the
  // program launcher. The task's slot, or 0 when no task was started.
  std::function<int(Shell&, const std::string& file)> launchTask =
      [](Shell&, const std::string&) -> int { throw std::logic_error("no task launcher"); };
  // Steps every active script task (the scheduler of the per-cycle events).
  std::function<void(Shell&)> stepTasks = [](Shell&) {};
  // Runs the program `target` in start mode `mode` ('T' text mode, else the
  // compatibility screen).
  std::function<void(Shell&, const std::string& target, char mode)> runProgram =
      [](Shell&, const std::string&, char) { throw std::logic_error("no program launcher"); };
};

}  // namespace verox
