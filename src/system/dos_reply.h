#pragma once
// The replies a program in the compatibility screen leaves in the DOS window file. The
// first item, its letters a-z in upper case, is the key; the items after it are its
// arguments (commas or line ends between them, the shared item rules):
//
//   [ENDE]                   closes the DOS window and leaves the compatibility screen
//   [DIR] folder             leaves it for a file manager window on the folder
//   [FGRößE] w, h, value     gives the client area this size, then redraws
//   [FENSTEROK] text, value  leaves it for a message window with the text (value -1000
//                            closes the DOS window too)
//   [RE] value               sets the window's value (refA)
//   [FPOS] x, y, value       moves the window (coordinates off the screen are ignored)
//   [PG2] file, x, y, value  draws the picture with its lower-left corner at x, y
//   [NDF] command line       opens another DOS window for the command line
//   [NPfad] command line     gives this window another command line
//
// A value of -1 leaves refA as it is. A first item that is no key (the geometry record
// of a program that wrote nothing) does nothing. A missing argument is run-time error 62;
// so is a reply file beyond 64 KiB; a command line, folder or file name beyond 255
// characters is 64.

#include "core/shell.h"

namespace verox {

enum class ReplyOutcome {
  Stay,    // the screen stays as it is
  Redraw,  // the compatibility screen is to be drawn again
  Ended,   // [ENDE]: the window is closed, the screen is to be left
  Left,    // [DIR], [FENSTEROK]: the screen was left for a desktop window
};

// Reads the reply for DOS window w and acts on it.
ReplyOutcome ActOnReply(Shell& shell, int window);

// The end of the compatibility screen: the shell draws the cursor again, drawing is no
// longer suspended, and the desktop display comes back with its background.
void LeaveCompatibilityScreen(Shell& shell);

}  // namespace verox
