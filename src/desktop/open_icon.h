#pragma once
// Opening an icon: a folder icon opens its folder window (kind 9, at the pointer, in the
// default size); any other icon starts its target as a task or program.

#include "core/shell.h"

namespace verox {

// The icon menu's "Execute" / "Open".
void OpenIcon(Shell& shell, int icon);

// A double click: as OpenIcon, except for a document, a target that is neither a script
// nor a program the command interpreter finds: it opens with the command of the first line
// of the user's menue.men for its extension, the entry that its icon menu shows first,
// when there is one. The installation's shows a text file with "type".
void OpenIconOnDoubleClick(Shell& shell, int icon);

}  // namespace verox
