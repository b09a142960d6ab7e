#pragma once
// Drawing on the 640 x 480 16-colour screen of the compatibility mode, with the desktop's
// logical coordinates: x 1 to 640 from the left, y 1 to 480 from the bottom. Pixels
// outside the screen are left out. Text goes by the text rows and columns of the mode
// (8 x 16 character cells, row 1 at the top) in the character generator's font.

#include <string_view>

#include "core/shell.h"
#include "screen/pg2.h"

namespace verox {

void Vga16Clear(Shell& shell);
void Vga16Pixel(Shell& shell, int x, int y, int colour);
void Vga16Line(Shell& shell, int x1, int y1, int x2, int y2, int colour);
// The outline of the box with corners (x1, y1) and (x2, y2), and the filled box.
void Vga16Box(Shell& shell, int x1, int y1, int x2, int y2, int colour);
void Vga16Fill(Shell& shell, int x1, int y1, int x2, int y2, int colour);
// `text` (code page 437) from text row `row`, column `column`, on a transparent ground.
void Vga16Print(Shell& shell, int row, int column, std::string_view text, int colour);
// A picture with its lower-left corner at (x, y); its transparent pixels are left out.
void Vga16Picture(Shell& shell, const Pg2Picture& picture, int x, int y);

// The colour of the 16 that shows a colour number of the desktop's palette: 0-15 are
// themselves; a theme colour (250-254) is the standard colour nearest to the colour the
// theme gives it; any other number is taken modulo 16.
int Vga16ColourOf(const Shell& shell, int desktopColour);

}  // namespace verox
