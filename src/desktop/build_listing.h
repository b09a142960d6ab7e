#pragma once
// The listing of a folder into the two listing files of a list control (screen/list_file.h),
// through the DOS folder search: function 1Ah sets an 80-byte transfer area, 4Eh finds the
// first entry of folder + "\*.*" with every attribute, 4Fh the next; the name is at offset
// 30 of the area, the attribute byte at 21 (10h a folder). "." and ".." are left out.
// Folders go to the folders file; other entries to the files file when the filter is ".*"
// or their upper-cased name holds the upper-cased filter anywhere. A sorted file is in the
// order of the character codes (the shorter of two that agree so far first). At most 199
// entries of a file are kept: the first 199 of the sorted names, so that a folder shows
// the same ones whatever order the host finds them in (an unsorted file keeps the first
// ones found); the file notes how many were left out.
//
// The folder "\" lists the drives: no files, and "A:", "C:", "D:" ... up to the letter in
// the first character of C:\VEROX\DATEN\SYSTEM\LDRIVE, without B: and without the letters
// that are no drive of this machine.

#include <string>

#include "core/shell.h"

namespace verox {

inline constexpr const char* kLastDriveFile = "C:\\VEROX\\DATEN\\SYSTEM\\LDRIVE";
inline constexpr const char* kAllFiles = ".*";

enum SortMode : int { kSortBoth = 1, kSortFiles = 2, kSortFolders = 3 };

// Fills the listing files of control slot `control`; the number of entries found (0 for
// the drives). The files are written before an error is raised: 53 when the folder cannot
// be searched, 53 or 62 when LDRIVE is missing or empty.
int BuildListing(Shell& shell, const std::string& folder, const std::string& filter, int sortMode,
                 int control);

// Writes LDRIVE with the last drive letter of this machine.
void WriteLastDrive(Shell& shell);

}  // namespace verox
