#pragma once
// The one number text form of the shell: every number it shows or writes into a text
// file. A number is written with its sign place (a blank for zero and positive numbers,
// else "-"), at most 7 significant digits, no trailing zeros, no zero before the decimal
// point, and an exponent when the digits would reach beyond 7 places:
// 123 -> " 123", -5 -> "-5", 0.5 -> " .5", 1e7 -> " 1E+07".

#include <string>
#include <string_view>

namespace verox {

// The text of a number as the shell shows it (the conversion to text).
std::string NumberText(float value);

// The same form for a double precision number: up to 16 significant digits, "D" before
// the exponent (1D+20).
std::string DoubleNumberText(double value);

// The form a number takes in a text file: NumberText and one trailing blank.
std::string FileNumberText(float value);

// A line of items for a text file: numbers in their file form, texts as they are,
// joined by ",".
class ItemLine {
 public:
  ItemLine& Number(float value);
  ItemLine& Text(std::string_view text);
  const std::string& str() const { return line_; }

 private:
  void Separate();
  std::string line_;
  bool empty_ = true;
};

}  // namespace verox
