/*
 * Converts the text to code page 437, then rebuilds its line ends byte by byte.
 */
#include "install/dos_text.h"

#include "platform/cp437.h"

namespace verox {

std::string DosText(std::string_view utf8) {
  std::string out;
  for (char c : Utf8ToCp437(utf8)) {
    // Dropped here and put back before each LF, so CR LF does not grow to CR CR LF; a lone CR is
    // lost.
    if (c == '\r') continue;
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace verox
