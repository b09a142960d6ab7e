#pragma once
// Opening, activating and closing windows. A window is a slot of the window table from
// OpenWindow to CloseWindow; zOrder keeps the slots from the front-most to the back.

#include <string>

#include "core/shell.h"

namespace verox {

// Finds the lowest free slot and fills it from the WindowSpec: a 0 for x, y, width or
// height asks for the default (the pointer less 3; 300 x 200); the height grows by the
// theme's title bar allowance; the kind may place it in a place of its own; the window is
// kept wholly on the screen; it notes the left button's press count; its kind sets up its
// input fields before it is drawn (an error there still leaves the window open). With no
// free slot nothing opens, but the shared strings and values of a new window are still
// cleared and the window opened last is activated again.
void OpenWindow(Shell& shell, const WindowSpec& spec);

// Whether the left button's last press came after window w opened (the desktop, 0, takes
// every press): a button held since before it opened is no click in it.
bool PressCameAfterOpening(const SharedState& st, int window);

// Makes w the current window, moves it to the front and draws the old current
// window's frame inactive, then w's content and active frame.
void ActivateWindow(Shell& shell, int window);

// Window w becomes a window of another kind in its place: it keeps its slot, its place
// and its values, gets the input fields of the new kind in place of its own, and is drawn
// again (as the current window).
void ChangeWindowKind(Shell& shell, int window, int kind);

// A message window (kind 7) with an empty title at (x, y) of width x height showing
// `content`; its kind's handler runs once at once.
void ShowMessageWindow(Shell& shell, int x, int y, int width, int height,
                       const std::string& content);

// A message window at the place most messages take, 160, 160, 300 x 160, showing `content`
// (its handler runs with the next dispatch).
WindowSpec MessageSpec(const std::string& content);

// Empties slot w, after what its kind does at its closing, and redraws the desktop (unless
// inside a cascade of closes, system value 9).
void CloseWindow(Shell& shell, int window);

}  // namespace verox
