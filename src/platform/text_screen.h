#pragma once
// The 80 x 25 colour text screen: cells of one code page 437 character and one attribute
// (low nibble foreground, high nibble background, colours 0-15), and the text cursor.
// Rows and columns count from 1, as the shell's text output does.

#include <array>
#include <cstdint>
#include <string_view>

namespace verox {

struct TextCell {
  uint8_t character = ' ';
  uint8_t attribute = 0x07;
  bool operator==(const TextCell&) const = default;
};

class TextScreen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  void Clear(uint8_t attribute = 0x07);
  const TextCell& Cell(int row, int column) const;
  void SetCell(int row, int column, TextCell cell);

  // Text output at the cursor in the current colour, as a DOS program writes it:
  // carriage return, line feed, backspace and tab move the cursor; the screen scrolls
  // up at the bottom.
  void Print(std::string_view cp437);
  void Locate(int row, int column);
  void SetColour(uint8_t foreground, uint8_t background);

  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  uint8_t attribute() const { return attribute_; }
  uint64_t generation() const { return generation_; }

 private:
  void NewLine();
  std::array<TextCell, kColumns * kRows> cells_{};
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  uint8_t attribute_ = 0x07;
  uint64_t generation_ = 0;
};

}  // namespace verox
