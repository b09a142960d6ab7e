#pragma once
// Drawing into a script window, the same for a statement and for the replay of its
// graphics list. Positions are relative to the window's lower-left corner. Everything is
// drawn only where the window can be seen: not under the windows in front of it (a part
// uncovered later is drawn again from the graphics list). The cursor is the caller's
// business.

#include <string>

#include "core/shell.h"
#include "script/graphics_list.h"
#include "script/task_state.h"

namespace verox {

// Whether window w is open and drawn (not 0, not minimised).
bool IsDrawable(const Shell& shell, int window);

// Text with textColour(1) = colour1 (background) and textColour(2) = colour2.
void DrawScriptText(Shell& shell, int window, const std::string& text, int x, int y, int colour1,
                    int colour2);
// A filled rectangle (line, box) or a raised box (3dbox; sunken for colour -1) between two
// corners, each limited to the inside of the window's frame.
void DrawScriptShape(Shell& shell, int window, char letter, int x1, int y1, int x2, int y2,
                     int colour);
void DrawScriptPicture(Shell& shell, int window, const std::string& file, int x, int y);
void DrawScriptPoint(Shell& shell, int window, int x, int y, int colour);
// A button or an input field of the task's button table.
void DrawScriptButton(Shell& shell, int window, const ButtonEntry& button);

// Draws the records; a picture that cannot be read is left out.
void ReplayGraphics(Shell& shell, int window, const std::vector<GraphicsRecord>& records);

// Width and height of a button entry (its sizeText).
int ButtonWidth(const ButtonEntry& button);
int ButtonHeight(const ButtonEntry& button);

}  // namespace verox
