/*
 * Writes characters into an array of cells, row after row, and keeps the cursor on the screen
 * between calls. Print acts on control codes and leaves wrapping and scrolling to NewLine. The
 * generation moves when cells may have changed; Locate and SetColour leave it alone.
 */
#include "platform/text_screen.h"

#include <algorithm>

namespace verox {
namespace {

// Row 2, column 1 gives 80; places off the screen are pulled to the nearest edge, so the index
// stays within the array.
int Index(int row, int column) {
  return (std::clamp(row, 1, TextScreen::kRows) - 1) * TextScreen::kColumns +
         std::clamp(column, 1, TextScreen::kColumns) - 1;
}

}  // namespace

void TextScreen::Clear(uint8_t attribute) {
  cells_.fill({' ', attribute});
  cursorRow_ = 1;
  cursorColumn_ = 1;
  ++generation_;
}

const TextCell& TextScreen::Cell(int row, int column) const {
  return cells_[Index(row, column)];
}

void TextScreen::SetCell(int row, int column, TextCell cell) {
  // Checked first, since Index would move an outside cell onto the edge.
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return;
  cells_[Index(row, column)] = cell;
  ++generation_;
}

void TextScreen::Locate(int row, int column) {
  cursorRow_ = std::clamp(row, 1, kRows);
  cursorColumn_ = std::clamp(column, 1, kColumns);
}

void TextScreen::SetColour(uint8_t foreground, uint8_t background) {
  // Foreground 14 on background 1 gives 1Eh.
  attribute_ = static_cast<uint8_t>(((background & 0x0F) << 4) | (foreground & 0x0F));
}

void TextScreen::NewLine() {
  cursorColumn_ = 1;
  if (cursorRow_ < kRows) {
    ++cursorRow_;
    return;
  }
  std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), TextCell{' ', attribute_});
}

void TextScreen::Print(std::string_view cp437) {
  for (char ch : cp437) {
    switch (ch) {
      case '\r':
        cursorColumn_ = 1;
        break;
      case '\n':
        NewLine();
        break;
      case '\b':
        cursorColumn_ = std::max(1, cursorColumn_ - 1);
        break;
      case '\t':
        // A tab writes at least one blank: from column 9 it goes to 17, and from 73 it wraps to
        // column 1 of the next line.
        do {
          Print(" ");
        } while ((cursorColumn_ - 1) % 8 != 0);
        break;
      case '\a':
        break;
      default:
        cells_[Index(cursorRow_, cursorColumn_)] = {static_cast<uint8_t>(ch), attribute_};
        // The wrap comes at once, so filling column 80 of the last row already scrolls the screen.
        if (++cursorColumn_ > kColumns) NewLine();
    }
  }
  ++generation_;
}

}  // namespace verox
