#pragma once
// The icon file of one desktop icon ("icon<n>.pos" in the user's folder): one line of
// x and y in three characters each, right-aligned; target, image and label, each after a
// character whose code is its length; a character whose code is the folder icon's number
// (0 = the desktop); the three flag characters; CR LF.

#include <string>

namespace verox {

struct IconFileRecord {
  int x = 0;  // 1 to 999; 0 would read back as a deleted icon
  int y = 0;
  std::string target;  // a program or script, or "Ordner" for a folder icon
  std::string image;   // the PG2 picture
  std::string label;
  int folder = 0;
  std::string flags = "G  ";  // "G" graphics mode, "T" text mode; two spare characters
};

// The file's bytes. Throws std::invalid_argument for what the layout cannot hold: a
// position outside 1 to 999, flags not three characters, a folder number or text length
// above 255, or one of 10, 13 and 26, which a reader would take for a line end or the
// end of the file.
std::string IconFileText(const IconFileRecord& icon);

}  // namespace verox
