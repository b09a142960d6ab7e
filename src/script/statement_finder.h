#pragma once
// Reading a task's script: the lines consumed so far are passed over, then lines are read
// until the next statement. Passed over within the step: empty lines, comments (first
// character "#" or "'"), labels (last character ":") and the lines of an onbutton or onkey
// block that does not run, up to its "end button" or "end key". Reaching the end of the
// script first is script error 12; reaching a line beyond 32767, the last one a task's
// state keeps, is script error 22 in that line.

#include <string>
#include <vector>

#include "script/step.h"

namespace verox {

void FindNextStatement(Step& step, const std::vector<std::string>& lines);

// The first word of the working copy (up to its first blank).
std::string StatementWord(const Step& step);

// The line (from 1) of the task copy of `slot` that is the label `name` ("name:") or the
// header of sub `name` ("sub name"), compared trimmed and in lower case; 0 when none is.
// Script error 22 when that line lies beyond 32767.
int FindLabel(Step& step, const std::string& name);
int FindSubHeader(Shell& shell, int slot, const std::string& name);

// True when a line of the task copy of `slot`, not a comment, is an onkey statement or
// reads %inkey%.
bool TaskCopyReadsKeys(Shell& shell, int slot);

}  // namespace verox
