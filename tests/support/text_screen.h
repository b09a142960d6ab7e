#pragma once
// What the machine's text screen shows, as characters (code page 437).

#include <string>

#include "platform/text_screen.h"

namespace verox::testing {

// Row `row` (1 to 25), trailing blanks cut.
std::string TextRow(const TextScreen& screen, int row);

// Every row, one line each, trailing blanks and empty last rows cut.
std::string ScreenText(const TextScreen& screen);

}  // namespace verox::testing
