#pragma once
// Reading text files the way the shell reads them, item by item or line by line.
//
// Items: blanks before an item are skipped; a number ends at a blank, a comma or the
// line end; a text that begins with a double quote runs to the next double quote, any
// other text to the next comma or the line end, without its trailing blanks; a line end
// ends the current item. A whole line is everything up to the line end, commas
// included. Reading past the end is run-time error 62. Line ends may be CR LF, LF or
// CR; a Ctrl+Z marks the end of a DOS text file.

#include <cstddef>
#include <string>
#include <string_view>

namespace verox {

class ItemReader {
 public:
  explicit ItemReader(std::string_view data) : data_(data) {}

  bool AtEnd() const;
  std::string ReadLine();
  std::string ReadText();
  float ReadNumber();
  std::size_t position() const { return pos_; }

 private:
  bool AtLineEnd() const;
  void SkipBlanks();
  void SkipLineEnd();
  void EndItem();
  void RequireData() const;

  std::string_view data_;
  std::size_t pos_ = 0;
};

// The value of the leading number in a text (0 when there is none), as the shell's
// conversion from text takes it: blanks are skipped, "E" or "D" start an exponent.
float NumberValue(std::string_view text);
// The same in double precision.
double DoubleNumberValue(std::string_view text);

}  // namespace verox
