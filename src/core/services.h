#pragma once
// Calls between sibling subsystems. The desktop starts scripts and programs, the per-cycle
// events step the script tasks, the system menu starts programs: each of them would
// otherwise include the subsystem that serves the call. Instead they call through these
// hooks, which the top folder fills at start-up with the serving procedures, so that no
// subsystem includes another. Until a hook is filled, stepping does nothing and a start
// is a programming error that says which service is missing; the scene and task-file
// hooks do nothing.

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
  // Ends the task of a slot (the slot is free again); nothing for a free slot.
  std::function<void(Shell&, int slot)> endTask = [](Shell&, int) {};
  // A message window is closing (its slot still holds it): a task waiting on its message
  // goes on, a task whose error it shows has its windows closed.
  std::function<void(Shell&, int window)> messageClosed = [](Shell&, int) {};
  // Clears the files of task slots 1 to 20, once at program start.
  std::function<void(Shell&)> resetTaskFiles = [](Shell&) {};
  // Scenes: SaveScene(n) writes terminal n's file (n >= 1), the saved desktop (0) or the
  // empty scene of terminal -n (n <= -1); LoadScene(n) reads terminal n's file or the
  // saved desktop and leaves at least `userId` and `userFolder` as its first line holds.
  std::function<void(Shell&, int n)> saveScene = [](Shell&, int) {};
  std::function<void(Shell&, int n)> loadScene = [](Shell&, int) {};

  // The icon files of the user (the settings), for the desktop: SaveIcon(n), DeleteIcon(n),
  // CreateIcon(folderIcon), which returns the new icon's number, and reading every icon
  // file again.
  std::function<void(Shell&, int icon)> saveIcon = [](Shell&, int) { NoIconFiles(); };
  std::function<void(Shell&, int icon)> deleteIcon = [](Shell&, int) { NoIconFiles(); };
  std::function<int(Shell&, int folderIcon)> createIcon = [](Shell&, int) -> int { NoIconFiles(); };
  std::function<void(Shell&)> reloadIcons = [](Shell&) { NoIconFiles(); };

  // Lays down the starting profile of user n (the installation's, with that user's own
  // folder in its paths) when the user's folder is missing, for an account just created.
  // The program fills it; until then a new account's folder is left to the installation.
  std::function<void(Shell&, int user)> provideUserFolder = [](Shell&, int) {};

 private:
  [[noreturn]] static void NoIconFiles() { throw std::logic_error("no icon files"); }
};

}  // namespace verox
