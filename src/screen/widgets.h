#pragma once
// The small drawing helpers the dialogs are built from, and the two curve fills shared
// with the window frames. Screen coordinates, y upwards; "lower-left corner" everywhere.
//
// Cursor: DrawBevel and PressButton always hide it while they draw; DrawButtonFace,
// DrawCheckBox and DrawMarker only once the mouse is set up (mouseReady); the others
// leave it to their caller.
//
// Colours: 0 black, 2 green, 7 light grey, 8 dark grey, 15 white, 24-31 the standard
// grey ramp, 100-109 the shell's grey ramp, 188 on the pressed MacOS X face, 252 flat.

#include <functional>

#include "core/shell.h"

namespace verox {

enum BevelStyle : int { kBevelSunken = -1, kBevelFlat = 0, kBevelRaised = 1 };
enum CheckBoxState : int { kCheckBoxPlain = 0, kCheckBoxRaised = 1, kCheckBoxPressed = -1 };

// A one-pixel frame: bottom line y1 and right line x2 in one colour, then left line x1
// and top line y2 in the other, in that order. Raised: black then white; sunken: white
// then black; any other style: 252 for all four.
void DrawBevel(Shell& shell, int x1, int y1, int x2, int y2, int style);

// The face of a button covering (x, y) to (x + w, y + h), as the frame style draws it:
// Plex ten grey bands light to the right with a raised bevel; MacOS X a rounded face;
// others grey, raised.
void DrawButtonFace(Shell& shell, int x, int y, int w, int h);

// Shows the button pressed until the left button is released, then unpressed again.
void PressButton(Shell& shell, int x, int y, int w, int h);

// An 11 x 11 box of colour 7 from (x, y). Raised and pressed boxes take their light
// edge from the pixel at (x - 1, y - 1): 7 on a white background, else 15.
void DrawCheckBox(Shell& shell, int x, int y, int state);

// A 23 x 23 colour field with a double sunken frame.
void DrawSwatch(Shell& shell, int x, int y, int colour);

// A small raised green block from (x + 2, y + 2) to (x + 7, y + 8).
void DrawMarker(Shell& shell, int x, int y);

// A white line from (x, y) to (x + length, y) with a dark grey line above it.
void DrawSeparator(Shell& shell, int x, int y, int length);

// Fills one quarter of the disc around (x, y), line by line: quadrant 1 upper right,
// 2 upper left, 3 lower left, 4 lower right. Lines at y 480 and above are left out.
void FillQuarterDisc(Shell& shell, int x, int y, int radius, int colour, int quadrant);

// The row colour of a rounded face: row 0 is the centre line, counting outwards.
using RowColour = std::function<int(int row)>;

// The MacOS X button: the middle band of a circle of radius w / 2 around the button's
// centre, cut off at half its height, drawn from the centre line outwards. Each line
// pair gets `rowColour`; its ends are 24 above the centre and 30 below, and the outline
// beyond the last line is 24 on top and 30 at the bottom.
void FillRoundedButton(Shell& shell, int x, int y, int w, int h, const RowColour& rowColour);

}  // namespace verox
