#pragma once
// The mouse cursor. Mode (system value 11): 0 the driver draws its own cursor; 1 the
// shell's cursor is on the screen; 2 it is hidden (the block under it put back); 3 it is
// to be shown at the next update. The shell's cursor is the user's 16 x 16 picture
// (`cursorImage`: row k, k = 0 bottom to 15 top, is bytes 16k + 1 to 16k + 16; colour 16
// is transparent) with its top-left pixel at the pointer. Every drawing routine hides
// the cursor before it draws and shows it again afterwards.

#include "core/shell.h"

namespace verox {

void HideCursor(Shell& shell);
void ShowCursor(Shell& shell);
// The same once the mouse is set up (`mouseReady`); before that there is no cursor of the
// shell's to keep off a drawing.
void HideCursorWhenReady(Shell& shell);
void ShowCursorWhenReady(Shell& shell);
// Draws the shell's cursor where the pointer is, once per cycle, when it moved or a
// redraw was asked for (system value 53).
void UpdateCursor(Shell& shell);
// While the cursor is on the screen, draws it at (x, y) without touching `mouseX` and
// `mouseY`: the waits for a button release keep it following the pointer.
void MoveCursorTo(Shell& shell, int x, int y);

// The user's cursor picture: the first 258 bytes of cursor.cur in the user's folder.
void LoadCursorImage(Shell& shell);

}  // namespace verox
