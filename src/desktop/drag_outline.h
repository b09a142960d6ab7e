#pragma once
// The dashed outline that follows the pointer while something is dragged, drawn over the
// screen with the pixels under it kept, so that moving it or taking it away leaves the
// screen as it was.
//
//   icon    a square of 24 pixels a side whose top-right corner is the pointer (x, y):
//           strips of 24 pixels at the bottom (x - 24 to x - 1, y - 24) and the top
//           (x - 24 to x - 1, y), on the left (x - 24, y - 23 to y) and the right (x, y - 23
//           to y), dashed 8, 15, 8 ... from the left and from the bottom; drawn only while
//           the pointer is above 23 in both x and y. Its pixels are kept in memory.
//   window  the window's rectangle at the pointer: left edge x - width + system value 40,
//           right edge x + value 40, top y, bottom y - height, cut at x 1 and y 1; the
//           columns dashed 8, 15 ... from the bottom, the rows 15, 8 ... from the left.
//           Its pixels go into SystemStrings(14): left and right edge bottom to top, then
//           the bottom and the top edge left to right.

#include "core/shell.h"

namespace verox {

// Moves the outline to the pointer when the pointer moved since it was drawn, and draws
// it again when something was drawn over it.
void DrawDragOutline(Shell& shell);

// Puts the pixels under the outline back and forgets them. Where something was drawn
// over the outline since, the newer pixels stay.
void EraseDragOutline(Shell& shell);

}  // namespace verox
