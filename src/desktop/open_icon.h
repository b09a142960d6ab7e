#pragma once
// Opening an icon: a folder icon opens its folder window (kind 9, at the pointer, in the
// default size); any other icon starts its target as a task or program.

#include "core/shell.h"

namespace verox {

// The icon menu's "Execute" / "Open".
void OpenIcon(Shell& shell, int icon);

// A double click: as OpenIcon, except for a document, a target that is neither a script
// nor a program the command interpreter finds: it opens with the first entry of its icon
// menu (the user's menue.men) for its extension, when there is one. The installation's
// shows a text file with "type".
void OpenIconOnDoubleClick(Shell& shell, int icon);

}  // namespace verox
