#pragma once
// The icon properties window (kind 1) of icon refA: its target program, picture, label and
// start mode. Relative to the window's lower-left corner:
//
//   control 1  text box (59, 120), 150 x 20: the label, saved by button 4
//   control 2  push button (20, 50): a program for the target, chosen in a file selection
//              that returns it into the window's content (not for folder icons)
//   control 3  push button (20, 85): the picture, chosen in the icon picture selection
//              (the window turns into kind 16 and back)
//   control 4  push button (20, 120): the label of the text box becomes the icon's
//   radio buttons in a frame (10, 150)-(255, 180): "Grafikmode" at (20, 160), "Textmode"
//              at (150, 160), the first flag character G or T (not for folder icons)
//
// Every change is saved to the icon's file at once.

#include "core/shell.h"

namespace verox {

// The controls of a new properties window, its label in the text box, which has the focus.
void CreateIconPropertiesControls(Shell& shell, int window, const WindowSpec& spec);

void DrawIconPropertiesContent(Shell& shell, int window);

// One step of the current properties window.
void IconProperties(Shell& shell);

}  // namespace verox
