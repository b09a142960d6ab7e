#pragma once
// The graphics list of a task: every drawing statement appends a record, and the task's
// script window is redrawn by replaying the list. Numbers are three characters, right
// aligned (-99 to 999); colours of texts and the lengths are single characters.
//
//   T  chr(255 - L), the text (L characters), x, y, chr(textColour(1) + 1), chr(textColour(2) + 1)
//   t  chr(255 - L), the text, x, y, textColour(1), textColour(2)   a text with a colour of
//      255, which no character + 1 holds (colours -1 to 254 take the T record)
//   M  x, y, colour                   a point
//   L  x1, y1, x2, y2, colour         a line (a filled rectangle between the corners)
//   B  x1, y1, x2, y2, colour         a box
//   3  x1, y1, x2, y2, colour         a raised box, sunken for colour -1
//   P  chr(L), the picture file (L characters), x + 257 and y + 257 as 16-bit little-endian
//
// The list file holds the list on one line. The bytes that would break a line (10, 13), end
// a DOS text (26) or are the escape itself (16) are written as 16 followed by the byte + 64.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verox {

// Record builders; a value outside what a record holds is script error 19.
std::string TextRecord(std::string_view text, int x, int y, int colour1, int colour2);
std::string PointRecord(int x, int y, int colour);
std::string ShapeRecord(char letter, int x1, int y1, int x2, int y2, int colour);
std::string PictureRecord(std::string_view file, int x, int y);

// Appends the record; a list that would outgrow the longest text is script error 19.
void AppendRecord(std::string& graphicsList, const std::string& record);

struct GraphicsRecord {
  char letter = 0;   // 'T' for both text records
  std::string text;  // the text of T, the file of P
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int colour = 0;   // M, L, B, 3; textColour(1) of T
  int colour2 = 0;  // textColour(2) of T
};

// The records of a list; nothing when it is damaged.
std::optional<std::vector<GraphicsRecord>> ParseGraphicsList(std::string_view graphicsList);

std::string GraphicsFileText(std::string_view graphicsList);
// Nothing when the file is damaged (a bad escape, a list too long).
std::optional<std::string> GraphicsListOfFile(std::string_view file);

}  // namespace verox
