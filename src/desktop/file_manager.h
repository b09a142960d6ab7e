#pragma once
// The file manager (window kind 5): it browses the drives and folders, and serves other
// windows as their file chooser. Its asker (AskerOfWindow) is the window that asked for a
// file (0 when it was opened on its own), its `refB` the entry chosen last, its `content`
// the folder it shows. It starts in the start folder it was opened with when that names a
// folder; otherwise in the user's MyFiles.
//
// Controls, relative to the window's lower-left corner:
//   1  push button "OK"             220, 12    25 x 15
//   2  list of folders and files     90, 45   335 x 201
//   3  text box, the chosen path     10, 10   200 x 20
//   4  push button "One Folder up"   90, 250   15 x 15
// The shortcut column on the left (a sunken panel from 10, 45 to 85, 246) jumps to
//   Home (the user's folder), Drives, Programs, Scripts, Icons, Cursors, Wallpaper, Fonts.

#include <string>

#include "core/shell.h"

namespace verox {

// The orders of its controls.
enum FileManagerControl : int16_t {
  kFileManagerOk = 1,
  kFileManagerList = 2,
  kFileManagerPathBox = 3,
  kFileManagerFolderUp = 4,
};

// The folder each row of the shortcut column shows, row 0 ("Home") to 7 ("Fonts").
std::string ShortcutFolder(const Shell& shell, int row);

// The folder that "One Folder up" leads to from `folder`: the drives ("\") from a drive's
// root or a folder right below it, else the folder's parent.
std::string FolderAbove(const std::string& folder);

// The entries of the window-kinds table.
void SetUpFileManager(Shell& shell, int window, const WindowSpec& spec);
void DrawFileManagerContent(Shell& shell, int window);
void FileManagerHandler(Shell& shell);

}  // namespace verox
