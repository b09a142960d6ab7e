#pragma once
// The icon file of one desktop icon ("icon<n>.pos" in the user's folder): one line of
// x and y in three characters each, right-aligned; target, image and label, each after a
// character whose code is its length; a character whose code is the folder icon's number
// (0 = the desktop); the three flag characters; CR LF. An empty file is a deleted icon.

#include <string>
#include <string_view>

namespace verox {

inline constexpr int kDeletedIconPosition = -100;
inline constexpr int kLargestIconPosition = 999;

struct IconFileRecord {
  int x = 0;  // 0 to 999; 0 reads back as a deleted icon
  int y = 0;
  std::string target;  // a program or script, or "Ordner" for a folder icon
  std::string image;   // the picture
  std::string label;
  int folder = 0;
  std::string flags = "G  ";  // "G" graphics mode, "T" text mode; two spare characters
};

// The file's bytes. Throws std::invalid_argument for what the layout cannot hold: a
// position outside 0 to 999, flags not three characters, a folder number or text length
// above 255.
std::string IconFileText(const IconFileRecord& icon);

// An icon as the shell reads it back from (at most the first 200 bytes of) its file: a
// position of 0 means deleted (-100), the image name is upper-cased, only the first flag
// character comes back (the other two are blanks). An empty file is a deleted icon.
// Error 62 when the file ends inside the record.
IconFileRecord ReadIconFile(std::string_view bytes);

}  // namespace verox
