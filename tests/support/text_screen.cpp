/*
 * Builds strings from the cells of the text screen, whose rows and columns count from 1.
 */
#include "support/text_screen.h"

namespace verox::testing {

std::string TextRow(const TextScreen& screen, int row) {
  std::string line;
  for (int column = 1; column <= TextScreen::kColumns; ++column) {
    line += static_cast<char>(screen.Cell(row, column).character);
  }
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row goes.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

std::string ScreenText(const TextScreen& screen) {
  std::string text;
  for (int row = 1; row <= TextScreen::kRows; ++row) text += TextRow(screen, row) + "\n";
  text.erase(text.find_last_not_of('\n') + 1);
  return text;
}

}  // namespace verox::testing
