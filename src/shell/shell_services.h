#pragma once
// The services table's entries that the shell fills itself until the subsystems that
// serve them fill their own: a task launch that says what it would start, and the
// terminal files in their no-user form.

#include <string>

#include "core/shell.h"

namespace verox {

void FillShellServices(Shell& shell);

// The message of the task launch before scripts and programs can run.
std::string WouldStartText(Shell& shell, const std::string& target);

}  // namespace verox
