#pragma once
// The copy of an icon dropped onto a file manager window: the icon's target file is
// copied into the folder the window shows (its `content`) by the command interpreter,
//   echo j|copy FILE FOLDER >c:\verox\daten\temp\copy
// where FILE is the target up to its first blank (a program's arguments, as in "X.EXE /P",
// stay out of the copy) and "j" answers the question whether to overwrite a file of that name.

#include "core/shell.h"

namespace verox {

inline constexpr const char* kCopyOutputFile = "c:\\verox\\daten\\temp\\copy";

// Copies icon i's target file into the folder of file manager window w, and lists that
// folder again in the window's list (the caller draws it). Nothing happens when the file
// already lies there. Errors: 64 for a target or folder that is not one plain word of the
// command line (or the drives shown in place of a folder), 53 when the file or the folder
// does not exist, 70 when the copy failed (the copy's own message is the error's detail).
void CopyIconFileInto(Shell& shell, int icon, int window);

}  // namespace verox
