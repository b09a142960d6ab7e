#pragma once
// Making a new icon. It takes the first free slot of the user's icons (removed, or never
// used), or one slot more, which dims.num then counts; it is placed at the pointer, or at
// the desktop menu it was chosen from, in the folder that is open; and it is saved.

#include "core/shell.h"

namespace verox {

inline constexpr const char* kNewLinkImage = "c:\\verox\\daten\\icons\\veroxdc.pg2";
inline constexpr const char* kNewFolderImage = "c:\\verox\\daten\\icons\\ordner.pg2";

// folderIcon 0: a new link "New Link"; otherwise a new folder icon "Ornder". While system
// value 10 names an icon, a copy of that icon instead (10 is set back to 0). With system
// value 14 at -1 the new icon's number is put there and returned; otherwise 0 is returned.
// Error 9 when the ten icons a session may add are used up (nothing is written then).
int CreateIcon(Shell& shell, int folderIcon);

// The folder form of the paste: a link to the folder named in SystemStrings(3), labelled
// with the folder's last name and shown with the folder picture.
int CreateFolderLinkIcon(Shell& shell);

}  // namespace verox
