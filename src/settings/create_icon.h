#pragma once
// Making a new icon. It takes the first free slot of the user's icons (removed, or never
// used), or one slot more, which dims.num then counts; it is placed at the pointer, or at
// the desktop menu it was chosen from, in the folder that is open; and it is saved.

#include <string>

#include "core/shell.h"

namespace verox {

inline constexpr const char* kNewLinkImage = "c:\\verox\\daten\\icons\\veroxdc.pg2";
inline constexpr const char* kNewFolderImage = "c:\\verox\\daten\\icons\\ordner.pg2";

// folderIcon 0: a new link "New Link"; otherwise a new folder icon "Ornder". Returns the new
// icon's number. Error 9 when the ten icons a session may add are used up (nothing is
// written then).
int CreateIcon(Shell& shell, int folderIcon);

// A copy of icon `source` (its target, label, picture and start mode), in the open folder;
// 0 and nothing made when the source was removed.
int CopyIcon(Shell& shell, int source);

// The folder form of the paste: a link to `folder`, labelled with the folder's last name
// and shown with the folder picture; 0 and nothing made for an empty folder.
int CreateFolderLinkIcon(Shell& shell, std::string folder);

}  // namespace verox
