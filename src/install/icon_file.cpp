/*
 * Builds the one line of an icon file from fixed-width numbers and length-prefixed texts, and
 * throws std::invalid_argument before returning anything the layout cannot hold.
 */
#include "install/icon_file.h"

#include <cstdio>
#include <stdexcept>

namespace verox {
namespace {

std::string Field3(int value) {
  if (value < 1 || value > 999) throw std::invalid_argument("icon position outside 1 to 999");
  char text[4];
  // Right-aligned, so 7 becomes two spaces and "7"; the range check keeps it to three characters,
  // which with the ending null fill `text` exactly.
  std::snprintf(text, sizeof text, "%3d", value);
  return text;
}

char CodeCharacter(std::size_t code) {
  if (code > 255 || code == 10 || code == 13 || code == 26) {
    throw std::invalid_argument("icon file code " + std::to_string(code) + " cannot be stored");
  }
  return static_cast<char>(code);
}

// The length is checked as a code too, so a text of 10, 13 or 26 characters is refused; "Ordner"
// gets code 6 in front.
std::string Counted(const std::string& text) {
  return CodeCharacter(text.size()) + text;
}

}  // namespace

std::string IconFileText(const IconFileRecord& icon) {
  if (icon.flags.size() != 3) throw std::invalid_argument("icon flags are three characters");
  // Checked before the cast below, which would turn -1 into a huge code and a misleading message.
  if (icon.folder < 0) throw std::invalid_argument("negative folder number");
  return Field3(icon.x) + Field3(icon.y) + Counted(icon.target) + Counted(icon.image) +
         Counted(icon.label) + CodeCharacter(static_cast<std::size_t>(icon.folder)) + icon.flags +
         "\r\n";
}

}  // namespace verox
