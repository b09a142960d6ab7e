#pragma once
// What the system error dialog says about a run-time error: a short English title (the
// error kind) and up to five German lines of likely causes. The texts are code page 437,
// as the screen and the fonts show them.

#include <array>
#include <string>

namespace verox {

using ErrorLines = std::array<std::string, 5>;

// "File not found" (53), "Invalid Filename" (64), "Transmission failed" (62), "Out of
// Data range" (9), "Division by 0" (11), "Undefined Error" for every other number.
std::string ErrorKind(int number);

// The five explanation lines; an unlisted number names itself in upper-case hexadecimal.
ErrorLines ErrorExplanation(int number);

// The content of the error window: its heading, the kind and the five lines in the
// markup of message windows.
std::string ErrorWindowContent(int number);

}  // namespace verox
