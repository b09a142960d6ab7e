#pragma once
// The one-line text box of the control table (control kind 1): a box of the control's
// size, colour 4 while it has the focus and 15 otherwise, with a sunken bevel; its text on
// the text colour 251, two pixels left of the box's left edge and two above its bottom:
// the whole text when it is shorter than width / 8 characters, else its last
// width / 8 - 1 characters (the end being typed stays in sight). A box whose value is
// kTextBoxMasked shows a "*" for each character in place of its text.

#include <string>

#include "core/shell.h"

namespace verox {

// The colour of letters on the text colour 251: black on a light text colour, white on a
// dark one, so that they stay readable whatever the theme makes of 251.
int LetterColour(Shell& shell);

// The part of a text box's text that is shown.
std::string TextBoxShownText(const std::string& text, int width);

// Draws control slot c as a text box, the cursor hidden meanwhile.
void DrawTextBox(Shell& shell, int control);

}  // namespace verox
