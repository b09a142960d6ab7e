#pragma once
// Texts in the lines of a scene file. Numbers and texts of a line are separated by ","
// and read back by the shared item rules, so a text that holds a comma, a double quote, a
// control character (the screen bytes under the cursor, say) or blanks at its ends would
// shift the line. Such a text is written in double quotes, with "%", '"' and the control
// characters as "%" and two hexadecimal digits; every other text is written as it is. A
// plain text never holds "%", so reading takes every "%XX" back.

#include <string>
#include <string_view>

namespace verox {

// The form of a text as one item of a scene line.
std::string SceneItem(std::string_view text);
// The form of a text that fills a scene line whole: "%", control characters escaped.
std::string SceneLine(std::string_view text);
// The text an item or a whole line stood for.
std::string SceneTextOf(std::string_view written);

}  // namespace verox
