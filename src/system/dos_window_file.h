#pragma once
// The DOS window file c:\verox\dos.pos: how a program in a DOS window learns where its
// window is, and how it answers. Before every run it holds the geometry record, one item
// a line in the shared number text form:
//
//   1  x + frame border        5  the window's slot
//   2  y + frame border        6  the window's refA
//   3  width - 2 borders       7  the title without its first character ("---": none)
//   4  height - title bar      8  mouseX "," 480 - mouseY
//      - border
//
// (lines 1 to 4 are the client area). A program may replace it with a reply: a key in
// brackets and its arguments (dos_reply.h). Between runs the file holds "1010".

#include <string>

#include "core/shell.h"

namespace verox {

inline constexpr const char* kDosWindowFile = "c:\\verox\\dos.pos";
inline constexpr const char* kDosWindowIdle = "1010";

std::string GeometryRecord(const Shell& shell, int window);
void WriteGeometryRecord(Shell& shell, int window);
void WriteDosWindowIdle(Shell& shell);

}  // namespace verox
