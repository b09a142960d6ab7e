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

// The script's window kinds, declared whole:
//   kind 6 (script window)   its titles, its content, the replay of its task's graphics
//                            list and buttons; closing it ends its task and closes the
//                            task's other windows
//   kind 14 (Script-Manager) its list of tasks and its handler
void FillScriptWindowKinds(Shell& shell);

// True when `window` is a script window whose task reads keys: its script has an onkey
// statement or reads %inkey%. While such a window is current, the letter shortcuts of
// the desktop leave its keys to it.
bool ScriptWindowReadsKeys(Shell& shell, int window);

// What closing a message window means for the tasks (Services::messageClosed): closing a
// "script" message lets its waiting task go on, closing a "scriptfehler" message closes
// its task's windows.
void ScriptMessageClosed(Shell& shell, int window);

}  // namespace verox
