#pragma once
// Drawing the controls of the control table, each at its window's lower-left corner plus
// its own x and y:
//
//   1 text box     the box of screen/text_box.h
//   2 push button  a button face of the control's size
//   3 selector     a box with an arrow button of 20 pixels at each end; the chosen entry
//                  (its value, from 1) 20 pixels from the left edge
//   4, 5, 6 lists  see screen/list_layout.h: folders in white on colour 4, files on 251
//                  in the letter colour of text boxes, the chosen entry in yellow (14);
//                  a listing cut at 199 entries ends in a cell "+51 more" (dark grey)
//   7 check box    a box of colour 7, sunken with a check mark when its value is not 0,
//                  raised otherwise
//
// A selector's text holds its entries, each one character whose code is the entry's
// length followed by the entry.

#include <string>
#include <string_view>
#include <vector>

#include "core/shell.h"

namespace verox {

void DrawControl(Shell& shell, int control);

// Every control of window w, in slot order.
void DrawControlsOfWindow(Shell& shell, int window);

// One cell of a list control: entry n (from 1) as it is listed now, or the empty cell.
void DrawListCell(Shell& shell, int control, int entry);

// The text of a selector with these entries (each at most 255 characters), and back.
std::string SelectorText(const std::vector<std::string_view>& entries);
std::vector<std::string> SelectorEntries(std::string_view text);

}  // namespace verox
