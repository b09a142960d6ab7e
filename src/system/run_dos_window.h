#pragma once
// RunDosWindow: the handler of a DOS window (kind 12), whose content is a command line.
// The program runs in one of two ways, by its start mode:
//
//   "T" text mode       the 80 x 25 text screen shows what the program writes; when it
//                       has ended, a key brings the desktop back and the window closes
//   any other ("G")     the compatibility screen (compatibility_screen.h)
//
// The mode is the first character of the flags of the first icon whose target is the
// command line; a command line that begins with "/" always runs in text mode (the "/" is
// dropped from it for good). A program that hangs is stopped with Ctrl+C; the window of
// the shell goes on showing the screen meanwhile. Afterwards the DOS window file holds
// "1010" and the desktop is current. Where the host starts no programs (a browser page),
// a command line that names a host or DOS program opens a message window that says so
// in place of the run.

#include <string>

#include "core/shell.h"

namespace verox {

inline constexpr const char* kReturnPrompt = "Press any key to return to VEROX QX";

void RunDosWindow(Shell& shell);

// The start mode of DOS window w ('T' or another letter), without changing its content.
char StartMode(const Shell& shell, int window);

}  // namespace verox
