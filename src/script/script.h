#pragma once
// The script language and its tasks, as the rest of the shell sees them. Up to 20 scripts
// run side by side as tasks; each step of a task loads its whole state from its files in
// the temporary folder, executes one statement and saves the state again.

#include <string>

#include "core/shell.h"

namespace verox {

// Starts a script (a name whose part before its first blank ends in ".GSL") as a task in
// the lowest free slot, or hands any other name to a DOS window. A missing or empty
// script shows "Datei nicht gefunden". Returns the new task's slot (also left in
// SystemValues(7)), 0 when no task was started.
int LaunchTask(Shell& shell, const std::string& name);

// The state file of a task that has not run yet, and an empty graphics list.
void CreateStateFile(Shell& shell, int slot);

// At start-up: every slot's files as for a new task, DRIVER.TMP with ten empty lines.
void ResetTaskFiles(Shell& shell);

// One statement of task `slot`, with the shared state of the cycle (keys, clicks).
void StepTask(Shell& shell, int slot);

// Once per cycle: every active task, slot 1 to 20, as many statements as its priority
// says; a task that ends (by "end script") has its script windows closed.
void RunScheduler(Shell& shell);

// The state digit of a task: 1 active, 2 waiting, 3 driver, 0 ended (frees the slot).
void SetTaskState(Shell& shell, int slot, int state);

// What closing a message window means for the tasks: a "script" message lets its waiting
// task go on; a "scriptfehler" message closes the script windows of its task. Called by
// the message window handler before it closes the window.
void ScriptMessageClosed(Shell& shell, int window);

// The content of a script window (kind 6): its task's graphics list and buttons.
void DrawScriptWindow(Shell& shell, int window);
// Closing a script window ends its task (unless the close is part of a cascade).
void ScriptWindowClosed(Shell& shell, int window);

// The Script-Manager (kind 14): its list of tasks, and one step of its handler.
void DrawScriptManager(Shell& shell, int window);
void RunScriptManager(Shell& shell);

}  // namespace verox
