#pragma once
// What reaches a task at the start of each of its steps, before its next statement is
// read: the key of the cycle, the answer of an input dialog it opened, and a click on one
// of its buttons or input fields.

#include "script/step.h"

namespace verox {

// The key of the cycle goes ten times into the key buffer, whose first character is then
// dropped: a key stays the task's latest for nine steps or until the next one.
void TakeKey(Step& step);

// A confirmed input dialog hands its answer to the input field's variable. A left click
// on a button marks it clicked; one on an input field opens an input dialog for it. Only
// the task window that is current and shown, on the terminal shown, reacts to clicks.
void HandleClicks(Step& step);

// The text an input dialog's script window holds until the dialog leaves its answer.
inline constexpr const char* kAwaitingAnswer = "\x01";

}  // namespace verox
