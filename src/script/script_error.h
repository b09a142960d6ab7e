#pragma once
// Script errors: a fault that the interpreter finds in a script ends its task and shows a
// message window naming the error and the line,
//
//            Script-Fehler
//   Variable nicht gefunden
//   Fehler 1 in Zeile 12
//
// titled "scriptfehler" with the task's slot in its refA. Closing it closes the task's
// script windows (ScriptMessageClosed, script.h). Errors 17 to 22 are this system's own
// refusals of what the task files cannot hold. A run-time error of the machine inside a
// statement (a bad file name, 64; a missing file, 53) ends the task the same way, with its
// number and no message line.

#include <string>

#include "core/shell.h"

namespace verox {

enum ScriptErrorCode : int {
  kErrVariableNotFound = 1,
  kErrParameterMissing = 2,
  kErrButtonNameTaken = 3,
  kErrLabelNotFound = 4,
  kErrVariableNameTaken = 5,
  kErrQuoteMissing = 6,
  kErrEndSubWithoutSub = 7,
  kErrIncompatibleTypes = 8,
  kErrUnequalTypes = 9,
  kErrVariableMissing = 10,
  kErrDivisionByZeroInScript = 11,
  kErrFileNotClosed = 12,
  kErrMathFunction = 13,
  kErrSubNotFound = 14,
  kErrBadFilePosition = 15,
  kErrEndWithoutBlock = 16,
  kErrNestedTooDeeply = 17,
  kErrNoFreeButton = 18,
  kErrValueOutOfRange = 19,
  kErrTaskFileDamaged = 20,
  kErrDriverSubEndless = 21,
  kErrScriptTooLong = 22,
};

// Thrown by a statement that finds a script error; the step reports it and ends.
struct ScriptFault {
  int code;
};

// The message of a code; empty for a code without one.
std::string ScriptErrorMessage(int code);

// Ends task `currentTask` and shows the error of the statement on line SystemValues(45).
void ScriptError(Shell& shell, int code);
// The same for a run-time error of the machine: its number, no message.
void ScriptRuntimeError(Shell& shell, int number);

}  // namespace verox
