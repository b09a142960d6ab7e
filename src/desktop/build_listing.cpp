/*
 * Fills the folders file and the files file of a list control, either from a DOS folder search or,
 * for the folder "\", from the drive letters. BuildListing puts the pattern and the transfer area
 * into the machine's memory, loops over find-first and find-next, and collects the names in two
 * Parts. WriteListFiles then cuts, optionally sorts and writes both. The drive branch relies on
 * LDRIVE, which WriteLastDrive must have written before.
 */
#include "desktop/build_listing.h"

#include <algorithm>
#include <vector>

#include "base/runtime_error.h"
#include "base/text_case.h"
#include "platform/machine.h"
#include "screen/list_file.h"
#include "screen/machine_code.h"

namespace verox {
namespace {

constexpr int kDosInterrupt = 0x21;
constexpr int16_t kSetTransferArea = 0x1A00;
constexpr int16_t kFindFirst = 0x4E00;
constexpr int16_t kFindNext = 0x4F00;
constexpr int16_t kEveryAttribute = 0x37;  // read-only, hidden, system, folder, archive
constexpr uint16_t kTransferArea = 0x0100;
// Lies behind the 80 bytes of the transfer area (0100h to 014Fh), so search results do not
// overwrite the pattern.
constexpr uint16_t kPattern = 0x0180;
constexpr int kNameOffset = 30;
constexpr int kAttributeOffset = 21;
constexpr uint8_t kFolderAttribute = 0x10;

// The entries of one list file in the order the search finds them.
struct Part {
  std::vector<std::string> entries;
  void Add(std::string entry) { entries.push_back(std::move(entry)); }
  // Keeps the first kListLimit entries: of the sorted names when `sorted`, otherwise in
  // the order found. The number left out.
  int Cut(bool sorted) {
    const std::size_t kept = std::min<std::size_t>(entries.size(), kListLimit);
    // Orders only the names that are kept; the rest stay unsorted behind them and are dropped by
    // the resize. Of 250 names the 199 smallest remain and 51 are reported as left out.
    if (sorted) std::partial_sort(entries.begin(), entries.begin() + kept, entries.end());
    const int leftOut = static_cast<int>(entries.size() - kept);
    entries.resize(kept);
    return leftOut;
  }
};

// Writes both files even when a Part is empty, so that no names of the folder listed before remain
// in them.
void WriteListFiles(Shell& shell, int control, Part& folders, Part& files, int sortMode) {
  const int foldersLeftOut = folders.Cut(sortMode == kSortBoth || sortMode == kSortFolders);
  const int filesLeftOut = files.Cut(sortMode == kSortBoth || sortMode == kSortFiles);
  // Scratch files of the temporary folder, written again at every look into a folder.
  const DosFs& fs = shell.machine.fs();
  fs.WriteAll(ListFilePath(control, ListPart::Files), ListFileText(files.entries, filesLeftOut));
  fs.WriteAll(ListFilePath(control, ListPart::Folders),
              ListFileText(folders.entries, foldersLeftOut));
}

char LastDriveLetter(Shell& shell) {
  DosFile file = shell.machine.fs().Open(kLastDriveFile, OpenMode::Input);
  const std::string line = file.ReadLine();
  if (line.empty()) throw RuntimeError(kErrReadPastEnd, "LDRIVE holds no drive letter");
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char above 127 can have.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
}

void ListDrives(Shell& shell, int control) {
  Part folders;
  Part files;
  char last = 'A';
  try {
    last = LastDriveLetter(shell);
  } catch (const RuntimeError&) {
    // Empties both lists before the error is passed on; otherwise the control would keep the
    // entries of the folder it showed last.
    WriteListFiles(shell, control, folders, files, kSortBoth);
    throw;
  }
  const std::vector<char> drives = shell.machine.fs().Drives();
  // With 'D' in LDRIVE and drives A, C and D present, this lists "A:", "C:" and "D:". The bound at
  // 'Z' holds if the file starts with a character beyond the letters; one below 'A' lists nothing.
  for (char letter = 'A'; letter <= last && letter <= 'Z'; ++letter) {
    if (letter == 'B' || std::find(drives.begin(), drives.end(), letter) == drives.end()) continue;
    folders.Add(std::string(1, letter) + ":");
  }
  WriteListFiles(shell, control, folders, files, kSortBoth);
}

// Trailing separators go first, so "C:\" and "C:" both give "C:\*.*" without a doubled backslash.
std::string FolderPattern(std::string folder) {
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return folder + "\\*.*";
}

// One search result from the transfer area.
struct Found {
  std::string name;
  uint8_t attributes = 0;
};

Found ReadTransferArea(Shell& shell) {
  DataSegment& memory = shell.machine.memory();
  // The attribute byte is read at 0115h and the name at 011Eh, up to its zero byte. Both are
  // copied out, because the next find call overwrites the area.
  return {memory.ZeroTerminated(kTransferArea + kNameOffset),
          memory.At(kTransferArea + kAttributeOffset, 1)[0]};
}

}  // namespace

int BuildListing(Shell& shell, const std::string& folder, const std::string& filter, int sortMode,
                 int control) {
  if (folder == "\\") {
    ListDrives(shell, control);
    return 0;
  }
  shell.machine.memory().WriteZeroTerminated(kPattern, FolderPattern(folder));
  int16_t ax = kSetTransferArea, bx = 0, cx = 0, dx = static_cast<int16_t>(kTransferArea);
  // Must come before the first find call, which puts its result into the area set here. DOS also
  // keeps the state of the search there, so nothing may write to the area until the loop is done.
  DosCall(shell, kDosInterrupt, ax, bx, cx, dx);
  ax = kFindFirst;
  cx = kEveryAttribute;
  dx = static_cast<int16_t>(kPattern);
  int code = DosCall(shell, kDosInterrupt, ax, bx, cx, dx);
  const std::string wanted = DosUpperCase(filter);
  Part folders;
  Part files;
  // Counts what matched, not what is kept: a folder with 250 matching files returns 250 though its
  // file holds 199.
  int found = 0;
  // Any code but 0 ends the search: 18 there are no more entries, 2 or 3 the folder is
  // not there (the transfer area then holds nothing of this folder).
  while (code == 0) {
    const Found entry = ReadTransferArea(shell);
    if (entry.name != "." && entry.name != "..") {
      // Folders are taken whatever the filter says, so the user can still walk into them while a
      // filter hides files.
      if (entry.attributes & kFolderAttribute) {
        folders.Add(entry.name);
        ++found;
      } else if (filter == kAllFiles ||
                 DosUpperCase(entry.name).find(wanted) != std::string::npos) {
        files.Add(entry.name);
        ++found;
      }
    }
    ax = kFindNext;
    code = DosCall(shell, kDosInterrupt, ax, bx, cx, dx);
  }
  WriteListFiles(shell, control, folders, files, sortMode);
  if (code != 18) throw RuntimeError(kErrFileNotFound, "folder " + folder + " cannot be read");
  return found;
}

void WriteLastDrive(Shell& shell) {
  const std::vector<char> drives = shell.machine.fs().Drives();
  // Takes the last element, so the letters must come in ascending order; without drives 'C' is
  // written, so the file is never empty.
  const char last = drives.empty() ? 'C' : drives.back();
  shell.machine.fs().WriteAll(kLastDriveFile, std::string(1, last) + "\r\n");
}

}  // namespace verox
