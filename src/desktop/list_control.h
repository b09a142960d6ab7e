#pragma once
// The list controls (kinds 4, 5 and 6) at work: their folder listed, an entry chosen, a
// folder opened, the columns scrolled. A list's text is the folder it shows ("\" for the
// drives); its value is 1000 x the columns scrolled away + the chosen entry.

#include <string>

#include "core/shell.h"

namespace verox {

// Lists list control c's folder with the filter ".*", sorted as its kind asks (kind - 3).
// When its window is a file manager, the folder also goes into that window's text box
// (order 3) and its content, the folder it shows. Nothing is drawn.
void ListFolder(Shell& shell, int control);

// ListFolder, then the list drawn again, and a file manager's text box. A folder that
// cannot be listed is shown empty, and its error is raised.
void RefreshListControl(Shell& shell, int control);

// The list's text, a backslash and the chosen entry (for a list of kind 4 the folders
// count first, then the files); the list's text alone when none is chosen. Error 62 when
// the listing files no longer hold the chosen entry.
std::string EntryPath(Shell& shell, int control);

// The path of a name in a folder of a list ("C:" for a drive in the list of drives).
std::string JoinListPath(const std::string& folder, const std::string& name);

// A left click on list control c at the pointer: the scroll buttons at the ends move the
// columns by one, as far as there are columns to see; a click on a folder opens it, on a
// file chooses it (only its cell and the one chosen before are drawn again). The button
// is waited for after each of them. Error 62 when the listing files are damaged (the
// folder is listed again).
void ClickList(Shell& shell, int control);

}  // namespace verox
