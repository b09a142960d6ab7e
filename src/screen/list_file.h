#pragma once
// The listing files of a list control. For the control in slot n:
//   C:\VEROX\DATEN\TEMP\Ob<n>O.TMP   the folders
//   C:\VEROX\DATEN\TEMP\Ob<n>F.TMP   the files
// Each holds the number of its entries in the number text form, without a line end, so
// that the first entry follows on the same line (" 3 A:"), then one entry per line. A
// listing holds at most 199 entries; one that was cut there says so in a line after them:
// how many were left out, and "more entries" (" 51 more entries"). Readers that go by the
// count never see that line.

#include <string>
#include <string_view>
#include <vector>

namespace verox {

class DosFs;

enum class ListPart : char { Folders = 'O', Files = 'F' };

inline constexpr int kListLimit = 199;

std::string ListFilePath(int control, ListPart part);

// The file's text for these entries (at most kListLimit of them are expected) and the
// number of entries left out.
std::string ListFileText(const std::vector<std::string>& entries, int leftOut);

struct ListFile {
  std::vector<std::string> entries;
  int leftOut = 0;
  // The file is missing, does not begin with its count, ends before the count of entries
  // or holds a count no listing can have: `entries` holds what could be read.
  bool damaged = false;
};

// Reads a listing file; never throws for what the file holds.
ListFile ReadListFile(const DosFs& fs, std::string_view dosPath);

// What a list control of kind 4 (folders, then files), 5 (files) or 6 (folders) shows.
struct ListContents {
  std::vector<std::string> entries;  // the folders first
  int folders = 0;                   // how many of the entries are folders
  int leftOut = 0;
  bool damaged = false;
};
ListContents ReadListContents(const DosFs& fs, int control, int kind);

// The cells such a list fills: its entries, then the note of those left out.
inline int CellCount(const ListContents& contents) {
  return static_cast<int>(contents.entries.size()) + (contents.leftOut > 0 ? 1 : 0);
}

}  // namespace verox
