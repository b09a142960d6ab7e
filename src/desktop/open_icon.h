#pragma once
// Opening an icon: a folder icon opens its folder window (kind 9, at the pointer, in the
// default size); any other icon starts its target as a task or program.

#include "core/shell.h"

namespace verox {

void OpenIcon(Shell& shell, int icon);

}  // namespace verox
